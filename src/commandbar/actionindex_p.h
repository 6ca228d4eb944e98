// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QtGlobal>

#include <vector>

class QAction;

/**
 * \brief The row of each listed action: one array with open addressing, so that tens of
 * thousands of actions take no allocation each.
 *
 * The actions are keys only, never followed: an action deleted since may have left its
 * address to a new one, which the caller tells apart by the row it finds.
 */
class ActionIndex
{
public:
    /** Empties the index, with room for \a expected actions. */
    void reset(size_t expected)
    {
        size_t capacity = 16;
        while (capacity < expected * 2) {
            capacity *= 2;
        }
        m_slots.assign(capacity, Slot());
        m_count = 0;
    }
    /** The row of \a action, -1 if it has none. */
    int find(const QAction *action) const
    {
        if (m_slots.empty()) {
            return -1;
        }
        for (size_t slot = slotOf(action);; slot = (slot + 1) & (m_slots.size() - 1)) {
            if (m_slots[slot].action == action) {
                return m_slots[slot].row;
            }
            if (!m_slots[slot].action) {
                return -1;
            }
        }
    }
    /** Gives \a action the row \a row, replacing the row it had. */
    void insert(const QAction *action, int row)
    {
        if ((m_count + 1) * 2 > m_slots.size()) {
            grow();
        }
        size_t slot = slotOf(action);
        while (m_slots[slot].action && m_slots[slot].action != action) {
            slot = (slot + 1) & (m_slots.size() - 1);
        }
        m_count += !m_slots[slot].action;
        m_slots[slot] = Slot { action, row };
    }

private:
    struct Slot
    {
        const QAction *action = nullptr;
        int row = -1;
    };

    size_t slotOf(const QAction *action) const
    {
        // Objects are aligned: the low bits say nothing, a multiplication spreads the rest.
        const quint64 bits = quint64(quintptr(action)) * 0x9E3779B97F4A7C15ULL;
        return size_t(bits >> 32) & (m_slots.size() - 1);
    }
    void grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot());
        m_count = 0;
        for (const Slot &slot : old) {
            if (slot.action) {
                insert(slot.action, slot.row);
            }
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};
