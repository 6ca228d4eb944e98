// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vytipdatabase.h"
#include "regularfile_p.h"
#include "vytipdatabase_p.h"

#include <vydatapaths.h>
#include <vylogging.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace
{
// Loads tips files and keeps one tip current, which nextTip() and prevTip() move round in a
// circle. Both constructors pass their names to load(), which lets addTips() find and read each
// file and splitTips() cut its text into tips. A file that cannot be used is logged and adds
// nothing. Once the files are read, load() picks a random tip to start with.
const QLatin1String openingTag("<html>");
const QLatin1String closingTag("</html>");

QString defaultTipFile()
{
    // A relative name, so addTips() looks for it in the data folders.
    return QCoreApplication::applicationName() + QStringLiteral("/tips");
}

// Line feed runs collapse to one, the tip ends with a line feed and starts without one.
QString cleaned(QString tip)
{
    static const QRegularExpression lineFeedRuns(QStringLiteral("\n{2,}"));
    // Collapsing first means that removing a single line feed at the start is enough: "\n\nHi"
    // becomes "\nHi", then "\nHi\n", then "Hi\n". Text that is empty or only line feeds ends up
    // empty, which splitTips() uses to skip it.
    tip.replace(lineFeedRuns, QStringLiteral("\n"));
    if (!tip.endsWith(QLatin1Char('\n'))) {
        tip += QLatin1Char('\n');
    }
    if (tip.startsWith(QLatin1Char('\n'))) {
        tip.remove(0, 1);
    }
    return tip;
}
} // namespace

QStringList VyTipDatabasePrivate::splitTips(const QString &text)
{
    QStringList result;
    qint64 held = 0;
    // Closing tags are searched from increasing positions: the last one found serves
    // every opening tag before it, so the whole split reads the text once.
    int close = -2;
    // The search goes on just after the opening tag, not after the closing one, so a nested
    // opening tag starts a tip of its own.
    for (int open = text.indexOf(openingTag, 0, Qt::CaseInsensitive); open >= 0;
         open = text.indexOf(openingTag, open + 1, Qt::CaseInsensitive)) {
        // -2 means not searched yet and -1 that no closing tag is left, which stops further
        // searches.
        if (close != -1 && close < open) {
            close = text.indexOf(closingTag, open, Qt::CaseInsensitive);
        }
        const int start = open + openingTag.size();
        // Without a closing tag the tip runs to the end of the text. In "<html>A<html>B</html>"
        // both tags share the closing one at 14, giving "A<html>B" and "B".
        const int end = close == -1 ? text.size() : close;
        const QString tip = cleaned(text.mid(start, end - start));
        if (tip.isEmpty()) {
            qCDebug(VYPREFPANES_LOG) << "Empty tip found! Skipping!" << open;
            continue;
        }
        // Nested tips repeat each other's text, so their sum can far exceed the file's size; this
        // total bounds it. Tips already in the list are kept when the limit is hit.
        held += tip.size();
        if (held > maximumTipText) {
            qCWarning(VYPREFPANES_LOG) << "Nested tips hold more than" << maximumTipText
                                       << "characters; skipping the tips from" << open;
            break;
        }
        result.append(tip);
    }
    return result;
}

void VyTipDatabasePrivate::addTips(const QString &name)
{
    const bool absolute = QDir::isAbsolutePath(name);
    // An absolute name is taken as it is if it exists; others go through the data folders. Either
    // way an empty path means not found.
    const QString path = absolute ? (QFileInfo::exists(name) ? name : QString()) : VyDataPaths::locate(name);
    if (path.isEmpty()) {
        // Without tips the dialog shows an empty page: say where they were looked for.
        const QString where = absolute
            ? QString()
            : QStringLiteral(" in standard dirs: ") + VyDataPaths::dataFolders().join(QStringLiteral(", "));
        qCWarning(VYPREFPANES_LOG).noquote().nospace()
            << "VyTipDatabase::addTips: can't find '" << name << "'" << where;
        return;
    }
    QByteArray bytes;
    switch (RegularFile::read(path, maximumFileSize, &bytes)) {
    case RegularFile::Read:
        break;
    case RegularFile::TooLarge:
        qCWarning(VYPREFPANES_LOG).noquote().nospace()
            << "VyTipDatabase::addTips: '" << path << "' is larger than " << maximumFileSize << " bytes; skipped";
        return;
    default:
        qCDebug(VYPREFPANES_LOG).noquote().nospace()
            << "VyTipDatabase::addTips: can't open '" << path << "' for reading";
        return;
    }
    // By pointer and size: the text goes on after a NUL byte.
    tips += splitTips(QString::fromUtf8(bytes.constData(), bytes.size()));
}

void VyTipDatabasePrivate::load(const QStringList &files)
{
    // A single empty name counts as no name, so a database built from an empty string reads the
    // default file.
    if (files.isEmpty() || (files.size() == 1 && files.constFirst().isEmpty())) {
        addTips(defaultTipFile());
    } else {
        for (const QString &file : files) {
            addTips(file);
        }
    }
    // bounded() gives 0 to size - 1, a valid index only when there is at least one tip.
    if (!tips.isEmpty()) {
        currentTip = QRandomGenerator::global()->bounded(tips.size());
    }
}

VyTipDatabase::VyTipDatabase(const QString &tipFile)
    : d_ptr(new VyTipDatabasePrivate)
{
    Q_D(VyTipDatabase);
    d->tips.clear();
    d->load(QStringList(tipFile));
}

VyTipDatabase::VyTipDatabase(const QStringList &tipFiles)
    : d_ptr(new VyTipDatabasePrivate)
{
    Q_D(VyTipDatabase);
    d->load(tipFiles);
}

VyTipDatabase::~VyTipDatabase() = default;

QString VyTipDatabase::tip() const
{
    Q_D(const VyTipDatabase);
    // value() gives an empty string instead of failing when there are no tips.
    return d->tips.value(d->currentTip);
}

void VyTipDatabase::nextTip()
{
    Q_D(VyTipDatabase);
    if (d->tips.isEmpty()) {
        return;
    }
    // Wraps at the end: with three tips, 2 is followed by 0.
    d->currentTip = d->currentTip + 1 >= d->tips.size() ? 0 : d->currentTip + 1;
}

void VyTipDatabase::prevTip()
{
    Q_D(VyTipDatabase);
    // Without this check an empty list could give the index -1.
    if (d->tips.isEmpty()) {
        return;
    }
    d->currentTip = d->currentTip == 0 ? d->tips.size() - 1 : d->currentTip - 1;
}
