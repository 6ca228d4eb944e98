// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "actionshortcuts_p.h"

#include "guardedactions_p.h"

#include <vylocalizedstring.h>
#include <vylogging.h>
#include <vysharedconfig.h>

#include <vyqtcompat_p.h>

#include <QAction>
#include <QPointer>
#include <QSet>
#include <QVariant>

namespace
{
constexpr char defaultsProperty[] = "defaultShortcuts";
// Read by the standard actions too: a marked action keeps its shortcuts when the standard ones change.
constexpr char userChoiceProperty[] = "_vyra_user_shortcuts";
// A stored value holds a few sequences; a hand-edited or hostile one is cut there, and is
// read no further than such a value can reach.
constexpr int maximumStoredSequences = 16;
constexpr int maximumStoredLength = 2048;

// The start of a stored value that may hold its sequences: all of it, or for a longer one
// the whole sequences within the length a value can have.
QString storedStart(const QString &text)
{
    if (text.size() <= maximumStoredLength) {
        return text;
    }
    return text.left(qMax(0, text.lastIndexOf(QLatin1String("; "), maximumStoredLength)));
}

bool isReadable(const QKeySequence &sequence)
{
    if (sequence.isEmpty()) {
        return false;
    }
    for (int i = 0; i < sequence.count(); ++i) {
        const int key = VyQtCompat::keyAt(sequence, i) & ~int(Qt::KeyboardModifierMask);
        if (key == 0 || key == Qt::Key_unknown) {
            return false;
        }
    }
    return true;
}
} // namespace

QList<QKeySequence> ActionShortcuts::defaults(const QAction *action)
{
    const QVariant stored = action->property(defaultsProperty);
    return stored.isValid() ? stored.value<QList<QKeySequence>>() : action->shortcuts();
}

void ActionShortcuts::recordDefaults(QAction *action)
{
    if (!action->property(defaultsProperty).isValid()) {
        action->setProperty(defaultsProperty, QVariant::fromValue(action->shortcuts()));
    }
}

void ActionShortcuts::setUserShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    // Marked first: slots of changed() see the action as it will stay.
    action->setProperty(userChoiceProperty, shortcuts == defaults(action) ? QVariant() : QVariant(true));
    action->setShortcuts(shortcuts);
}

QString ActionShortcuts::readOnlyReason(const QAction *action)
{
    if (action->objectName().isEmpty()) {
        return vyi18ndc("vyprefpanes5", "@info:tooltip",
                        "This action has no object name: its shortcuts could not be stored, so they cannot be changed.")
            .toString();
    }
    return QString();
}

QString ActionShortcuts::toStoredText(const QList<QKeySequence> &shortcuts)
{
    const QString text = QKeySequence::listToString(shortcuts, QKeySequence::PortableText);
    return text.isEmpty() ? QStringLiteral("none") : text;
}

QList<QKeySequence> ActionShortcuts::fromStoredText(const QString &text, bool *readable)
{
    QList<QKeySequence> shortcuts;
    if (text.trimmed() == QLatin1String("none")) {
        *readable = true;
        return shortcuts;
    }
    const QList<QKeySequence> stored = QKeySequence::listFromString(text, QKeySequence::PortableText);
    for (const QKeySequence &sequence : stored) {
        if (isReadable(sequence) && !shortcuts.contains(sequence)) {
            shortcuts.append(sequence);
            if (shortcuts.size() == maximumStoredSequences) {
                break;
            }
        }
    }
    *readable = !shortcuts.isEmpty();
    return shortcuts;
}

VyConfigGroup ActionShortcuts::applicationGroup()
{
    return VyConfigGroup(VySharedConfig::openConfig(), QStringLiteral("Shortcuts"));
}

void ActionShortcuts::load(const QList<QAction *> &actions, const VyConfigGroup &group)
{
    // The slots of an action's changed() may delete others.
    for (const QPointer<QAction> &action : guardedActions(actions)) {
        if (!action || action->objectName().isEmpty()) {
            continue;
        }
        recordDefaults(action);
        const QString name = action->objectName();
        if (!group.hasKey(name)) {
            if (action->property(userChoiceProperty).toBool()) {
                setUserShortcuts(action, defaults(action));
            }
            continue;
        }
        const QString text = storedStart(group.readEntry(name, QString()));
        bool readable = false;
        const QList<QKeySequence> shortcuts = fromStoredText(text, &readable);
        if (!readable) {
            qCWarning(VYPREFPANES_LOG) << "Ignoring the stored shortcuts of" << name << "- no key sequence in" << text;
            continue;
        }
        setUserShortcuts(action, shortcuts);
    }
}

bool ActionShortcuts::save(const QList<QAction *> &actions, VyConfigGroup group)
{
    if (!group.isValid()) {
        qCWarning(VYPREFPANES_LOG) << "Not saving shortcuts to an invalid configuration group";
        return false;
    }
    // Actions sharing an object name share its entry: the first that differs from its default writes it.
    QSet<QString> written;
    QSet<QString> atDefault;
    bool allWritten = true;
    for (const QAction *action : actions) {
        if (!action || action->objectName().isEmpty()) {
            continue;
        }
        const QString name = action->objectName();
        const QList<QKeySequence> shortcuts = action->shortcuts();
        if (shortcuts == defaults(action)) {
            atDefault.insert(name);
        } else if (!written.contains(name)) {
            const QString text = toStoredText(shortcuts);
            group.writeEntry(name, text);
            written.insert(name);
            // The configuration refuses names that cannot be keys, and keeps immutable entries.
            if (group.readEntry(name, QString()) != text) {
                qCWarning(VYPREFPANES_LOG) << "The shortcuts of" << name << "cannot be stored under its object name";
                allWritten = false;
            }
        }
    }
    for (const QString &name : qAsConst(atDefault)) {
        if (!written.contains(name) && group.hasKey(name)) {
            group.deleteEntry(name);
        }
    }
    return group.sync() && allWritten;
}
