// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "settingssearchfield_p.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>

SettingsSearchField::SettingsSearchField(QWidget *parent)
    : QLineEdit(parent)
{
    // A clear button of our own: QLineEdit's fades in and out with an animation that
    // outlives the field when the dialog goes while it runs.
    QAction *clearText = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), TrailingPosition);
    clearText->setVisible(false);
    connect(clearText, &QAction::triggered, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, clearText,
            [clearText](const QString &text) { clearText->setVisible(!text.isEmpty()); });
}

bool SettingsSearchField::holdsQuery() const
{
    return !text().trimmed().isEmpty();
}

bool SettingsSearchField::event(QEvent *event)
{
    // Escape reaches keyPressEvent() even where a shortcut of the window uses it.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && !text().isEmpty()) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void SettingsSearchField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!text().isEmpty()) {
            clear();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (holdsQuery() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            Q_EMIT firstMatchRequested();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}
