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

#include <vyfuzzymatcher.h>

#include <QBitArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class VyConfigDialogManager;
class VyPageWidgetItem;

/**
 * \brief What the settings search of a settings dialog looks through: every setting bound
 * on its pages, with the texts that describe it, in page order.
 *
 * A setting's names are the widget's own text (a button's text, a group box's title, the
 * options of a radio group), the texts of the labels whose buddy it is and the skeleton
 * item's label; its descriptions are the item's and the widget's tool tips and What's This
 * texts; its page adds the page's name and header. Rich text counts by its plain text,
 * accelerator markers do not count.
 *
 * The index is a snapshot of those texts, taken by build(); the widgets are guarded, so a
 * setting whose widget was destroyed since simply matches nothing.
 */
class SettingsSearchIndex
{
public:
    struct Setting
    {
        QPointer<QWidget> widget;
        int page = -1; ///< index into pages()
        QString label; ///< its name in a list of commands: the item's label, else what the page shows for it
        QString toolTip;
        QVector<VyFuzzyMatcher::FoldedText> names; ///< matched whole, so initials across words work
        QStringList descriptions; ///< matched a word at a time: sentences match almost any letters in order
        QVector<VyFuzzyMatcher::FoldedText> foldedDescriptions; ///< to rule a term out at once
    };

    struct Page
    {
        QPointer<VyPageWidgetItem> item;
        QVector<VyFuzzyMatcher::FoldedText> texts; ///< name and header
    };

    /** What a query found: one bit per setting and one per page, in index order. */
    struct Matches
    {
        QBitArray settings;
        QBitArray pages;

        /** The first page found, -1 when none was. */
        int firstPage() const;
    };

    /**
     * Reads the settings that \a managers bound inside the widgets of \a pages: in page
     * order, and on a page in the order of its widget tree. A widget bound by several
     * managers counts once; bound widgets outside the pages are left out.
     */
    void build(const QList<VyPageWidgetItem *> &pages, const QList<const VyConfigDialogManager *> &managers);

    const QVector<Setting> &settings() const { return m_settings; }
    const QVector<Page> &pages() const { return m_pages; }
    /** The index of \a item in pages(), -1 when it has none. */
    int pageIndex(const VyPageWidgetItem *item) const;

    /**
     * Matches the terms of \a query (its words, the first 64 of them) fuzzily. A setting is
     * found when every term matches one of its names, a word of one of its descriptions, or
     * its page's name or header; a page is found with any of its settings, or when its name
     * and header match every term. A query without terms finds everything.
     */
    Matches match(QStringView query) const;

private:
    QVector<Setting> m_settings;
    QVector<Page> m_pages;
};
