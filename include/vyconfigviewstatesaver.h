// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vyviewstateserializer.h>

class VyConfigGroup;

/**
 * \brief Keeps the state of an item view (selection, current item, expanded items,
 * scroll position) in a configuration group.
 *
 * The entries are "Selection", "Current", "Expansion", "VerticalScroll" and
 * "HorizontalScroll". The naming of items stays with subclasses, which implement
 * VyViewStateSerializer's indexToConfigString() and indexFromConfigString().
 */
class VYPREFPANES_EXPORT VyConfigViewStateSaver : public VyViewStateSerializer
{
    Q_OBJECT
public:
    explicit VyConfigViewStateSaver(QObject *parent = nullptr);
    ~VyConfigViewStateSaver() override;

    /**
     * Hands the state stored in \a configGroup to the serializer and applies it; what the
     * model does not have yet is applied when it appears.
     */
    void restoreState(const VyConfigGroup &configGroup);
    /**
     * Writes the view's state to \a configGroup: the selection and current item when there
     * is a selection model, expansion and scroll position when there is a view. Other
     * entries are left alone; the group is not synced.
     */
    void saveState(VyConfigGroup &configGroup);
};
