// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "settingssearchindex_p.h"

#include "vyconfigdialogmanager_p.h"

#include <vyconfigskeletonitem.h>
#include <vylocalizedstring.h>
#include <vypagewidgetitem.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace
{
using VyFuzzyMatcher::FoldedText;
using VyFuzzyMatcher::Pattern;

// Terms are kept as bits of a mask: a longer query is cut there.
constexpr int maxTerms = 64;

// One entity and the character it stands for. The name includes the ampersand and the semicolon,
// since its length tells plainText() how far to skip.
struct Entity
{
    QLatin1String name;
    QChar character;
};
const Entity entities[] = {
    { QLatin1String("&amp;"), QLatin1Char('&') },  { QLatin1String("&lt;"), QLatin1Char('<') },
    { QLatin1String("&gt;"), QLatin1Char('>') },   { QLatin1String("&quot;"), QLatin1Char('"') },
    { QLatin1String("&#39;"), QLatin1Char('\'') }, { QLatin1String("&nbsp;"), QLatin1Char(' ') },
};

// The words of rich text: tags dropped (each counts as a blank), the usual entities
// decoded. Cheaper by far than a text document, and searching needs no more.
QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<')) {
            const int end = text.indexOf(QLatin1Char('>'), i);
            if (end < 0) {
                break;
            }
            plain += QLatin1Char(' ');
            i = end;
            continue;
        }
        if (c == QLatin1Char('&')) {
            const QStringView rest = QStringView(text).mid(i);
            const auto entity = std::find_if(std::cbegin(entities), std::cend(entities),
                                             [rest](const Entity &e) { return rest.startsWith(e.name); });
            if (entity != std::cend(entities)) {
                plain += entity->character;
                // Lands on the semicolon, which the loop then steps over. The decoded character is
                // not scanned again, so "&amp;lt;" yields "&lt;" and is decoded no further.
                i += entity->name.size() - 1;
                continue;
            }
        }
        plain += c;
    }
    return plain.simplified();
}

// What a label or button shows: plain text without its accelerator marker.
QString shownText(const QString &text)
{
    return Qt::mightBeRichText(text) ? plainText(text) : VyLocalizedString::removeAcceleratorMarker(text);
}

// A label's text as a name of its setting: "Tab width:" names "Tab width".
QString withoutTrailingColon(QString text)
{
    while (!text.isEmpty()
           && (text.back().isSpace() || text.back() == QLatin1Char(':') || text.back() == QChar(0xff1a))) {
        // Takes one character per turn, so mixed endings go as well: "Width : " loses the blank,
        // the colon and the blank before it.
        text.chop(1);
    }
    return text;
}

// Other widgets, a spin box for example, give an empty string here and get their names from buddy
// labels or the skeleton item.
QString ownText(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        return button->text();
    }
    if (const auto *groupBox = qobject_cast<const QGroupBox *>(widget)) {
        return groupBox->title();
    }
    return QString();
}

// Leaves out empty texts and exact repeats, and the first occurrence keeps its place. describe()
// relies on this when it takes the first buddy text as a label.
void appendUnique(QStringList &texts, const QString &text)
{
    if (!text.isEmpty() && !texts.contains(text)) {
        texts.append(text);
    }
}

// Keeps size and order, so that matchesSetting() can use one index for a description and its
// folded form.
QVector<FoldedText> folded(const QStringList &texts)
{
    QVector<FoldedText> result;
    result.reserve(texts.size());
    for (const QString &text : texts) {
        result.append(FoldedText(text));
    }
    return result;
}

// A bound widget: the private part of its manager and its setting's name.
struct Binding
{
    const VyConfigDialogManagerPrivate *manager;
    QString setting;
};

SettingsSearchIndex::Setting describe(QWidget *widget, int page, const Binding &binding, const QStringList &buddyTexts)
{
    SettingsSearchIndex::Setting setting;
    setting.widget = widget;
    setting.page = page;
    const VyConfigSkeletonItem *item = binding.manager->findItem(binding.setting);
    const QString itemLabel = item ? shownText(item->label()) : QString();
    const QString own = shownText(ownText(widget));

    QStringList names;
    appendUnique(names, own);
    // A radio group is one setting with several buttons, so each option's text becomes a name and
    // a query for an option finds the group.
    if (binding.manager->isRadioGroupBox(widget)) {
        for (const QAbstractButton *option : widget->findChildren<QAbstractButton *>()) {
            appendUnique(names, shownText(option->text()));
        }
    }
    for (const QString &text : buddyTexts) {
        appendUnique(names, text);
    }
    appendUnique(names, itemLabel);
    setting.names = folded(names);

    QStringList descriptions;
    if (item) {
        appendUnique(descriptions, plainText(item->toolTip()));
        appendUnique(descriptions, plainText(item->whatsThis()));
    }
    appendUnique(descriptions, plainText(widget->toolTip()));
    appendUnique(descriptions, plainText(widget->whatsThis()));
    setting.foldedDescriptions = folded(descriptions);
    setting.descriptions = descriptions;

    // The item's label comes first, then the first buddy label, then the widget's own text. With
    // no item label and a buddy reading "Tab width:", the result is "Tab width"; if nothing
    // remains, the setting's key stands in.
    const QString shown = !itemLabel.isEmpty() ? itemLabel : !buddyTexts.isEmpty() ? buddyTexts.first() : own;
    setting.label = withoutTrailingColon(shown);
    if (setting.label.isEmpty()) {
        setting.label = binding.setting;
    }
    // Kept as written, rich text included, unlike the plain copies made for searching.
    setting.toolTip = item && !item->toolTip().isEmpty() ? item->toolTip() : widget->toolTip();
    return setting;
}

// Calls \a visit with the whitespace-separated words of \a text in order, until it returns
// true; whether it did.
template<typename Visit>
bool anyWord(QStringView text, Visit visit)
{
    int start = 0;
    while (start < text.size()) {
        while (start < text.size() && text.at(start).isSpace()) {
            ++start;
        }
        int end = start;
        while (end < text.size() && !text.at(end).isSpace()) {
            ++end;
        }
        if (end > start && visit(text.mid(start, end - start))) {
            return true;
        }
        start = end;
    }
    return false;
}

// Whether \a term matches one whitespace-separated word of \a text.
bool matchesAWord(const Pattern &term, QStringView text)
{
    return anyWord(text, [&term](QStringView word) { return VyFuzzyMatcher::match(term, word).matched; });
}

bool matchesSetting(const Pattern &term, const SettingsSearchIndex::Setting &setting)
{
    for (const FoldedText &name : setting.names) {
        if (VyFuzzyMatcher::match(term, name).matched) {
            return true;
        }
    }
    for (int i = 0; i < setting.descriptions.size(); ++i) {
        // The folded whole text is a quick first test, and the word test decides. In "the width"
        // the letters of "tw" occur in order, but no single word holds them that way, so such a
        // description does not count.
        if (VyFuzzyMatcher::match(term, setting.foldedDescriptions.at(i)).matched
            && matchesAWord(term, setting.descriptions.at(i))) {
            return true;
        }
    }
    return false;
}

QVector<Pattern> termsOf(QStringView query)
{
    QVector<Pattern> terms;
    anyWord(query, [&terms](QStringView word) {
        terms.append(Pattern(word));
        // Returning true ends the walk, so words after the 64th are ignored and each term fits a
        // bit of the quint64 masks in match().
        return terms.size() == maxTerms;
    });
    return terms;
}
} // namespace

int SettingsSearchIndex::Matches::firstPage() const
{
    for (int page = 0; page < pages.size(); ++page) {
        if (pages.testBit(page)) {
            return page;
        }
    }
    return -1;
}

// Replaces the old snapshot in full. Settings and matches refer to pages and settings by position,
// so a Matches made before this call no longer fits the lists after it. The pages passed in must
// not be null, since their names are read at once.
void SettingsSearchIndex::build(const QList<VyPageWidgetItem *> &pages,
                                const QList<const VyConfigDialogManager *> &managers)
{
    m_settings.clear();
    m_pages.clear();
    QHash<const QObject *, Binding> bindings;
    for (const VyConfigDialogManager *manager : managers) {
        const VyConfigDialogManagerPrivate *d = VyConfigDialogManagerPrivate::get(manager);
        for (auto it = d->boundWidgets.cbegin(); it != d->boundWidgets.cend(); ++it) {
            // The first manager in the list that bound a widget keeps it, and entries without a
            // widget are skipped.
            if (it.value() && !bindings.contains(it.value())) {
                bindings.insert(it.value(), { d, it.key() });
            }
        }
    }

    m_pages.reserve(pages.size());
    for (VyPageWidgetItem *item : pages) {
        const int page = m_pages.size();
        Page entry;
        entry.item = item;
        QStringList texts;
        appendUnique(texts, item->name());
        appendUnique(texts, item->header());
        entry.texts = folded(texts);
        m_pages.append(entry);

        const QWidget *frame = item->widget();
        if (!frame || bindings.isEmpty()) {
            // The page is already entered, so it can still be found by its name and header, and
            // page positions stay in step with the list passed in.
            continue;
        }
        const QList<QWidget *> widgets = frame->findChildren<QWidget *>();
        QHash<const QWidget *, QStringList> buddyTexts;
        // All labels are read before any setting is described, because a label may come after its
        // buddy in the widget tree. Labels on other pages are not seen.
        for (const QWidget *widget : widgets) {
            if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy()) {
                appendUnique(buddyTexts[label->buddy()], shownText(label->text()));
            }
        }
        for (QWidget *widget : widgets) {
            const auto binding = bindings.constFind(widget);
            if (binding != bindings.constEnd()) {
                m_settings.append(describe(widget, page, *binding, buddyTexts.value(widget)));
            }
        }
    }
}

int SettingsSearchIndex::pageIndex(const VyPageWidgetItem *item) const
{
    // Testing the argument matters: a page destroyed since build() leaves a null guard, which a
    // null argument would otherwise equal.
    for (int page = 0; item && page < m_pages.size(); ++page) {
        if (m_pages.at(page).item == item) {
            return page;
        }
    }
    return -1;
}

SettingsSearchIndex::Matches SettingsSearchIndex::match(QStringView query) const
{
    const QVector<Pattern> terms = termsOf(query);
    Matches found;
    found.settings.resize(m_settings.size());
    found.pages.resize(m_pages.size());
    if (terms.isEmpty()) {
        found.settings.fill(true);
        found.pages.fill(true);
        return found;
    }
    // One bit per term: three terms give 7, binary 111. Shifting a 64-bit value by 64 is
    // undefined, so the full mask is written out for that count.
    const quint64 allTerms = terms.size() == maxTerms ? ~quint64(0) : (quint64(1) << terms.size()) - 1;

    // The terms each page's name or header matches count for all of its settings.
    QVector<quint64> pageTerms(m_pages.size(), 0);
    for (int page = 0; page < m_pages.size(); ++page) {
        for (int term = 0; term < terms.size(); ++term) {
            for (const FoldedText &text : m_pages.at(page).texts) {
                if (VyFuzzyMatcher::match(terms.at(term), text).matched) {
                    pageTerms[page] |= quint64(1) << term;
                    break;
                }
            }
        }
        // Needs no setting to match, so a page without settings can be found too.
        if (pageTerms.at(page) == allTerms) {
            found.pages.setBit(page);
        }
    }

    for (int index = 0; index < m_settings.size(); ++index) {
        const Setting &setting = m_settings.at(index);
        if (!setting.widget) {
            continue;
        }
        // Only the terms that the page did not cover are asked of the setting. For "editor tab" on
        // a page whose only text is "Editor", allTerms is 3, pageTerms 1 and missing 2, so the
        // setting need only match "tab". When missing is 0, every setting on the page whose widget
        // still exists is found.
        const quint64 missing = allTerms & ~pageTerms.at(setting.page);
        bool matched = true;
        for (int term = 0; matched && term < terms.size(); ++term) {
            matched = !(missing & (quint64(1) << term)) || matchesSetting(terms.at(term), setting);
        }
        if (matched) {
            found.settings.setBit(index);
            found.pages.setBit(setting.page);
        }
    }
    return found;
}
