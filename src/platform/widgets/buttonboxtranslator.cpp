// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "buttonboxtranslator_p.h"

#include "vystandardguiitem.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QStyle>

// Puts the VyStandardGuiItem texts on the standard buttons of a QDialogButtonBox and leaves alone
// those the application renamed. attach() finds or makes the translator of a box and runs dress()
// at once; later events reach dress() through eventFilter() and dressLater(), which folds a burst
// of them into one queued pass. m_dressed carries the texts of one pass to the next, so a button
// is recognised by its stock text or by the text it was given here.
ButtonBoxTranslator::ButtonBoxTranslator(QDialogButtonBox *box)
    : QObject(box)
    , m_box(box)
{
    box->installEventFilter(this);
}

void ButtonBoxTranslator::attach(QDialogButtonBox *box)
{
    if (!box) {
        return;
    }
    // The translator is looked up among the box's direct children, so a second attach() on the
    // same box reuses it.
    auto *translator = box->findChild<ButtonBoxTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    if (!translator) {
        translator = new ButtonBoxTranslator(box);
    }
    translator->dress();
}

bool ButtonBoxTranslator::eventFilter(QObject *watched, QEvent *event)
{
    // A new child may be a standard button; a language change brings back Qt's texts once
    // the box has handled it.
    if (watched == m_box && (event->type() == QEvent::ChildAdded || event->type() == QEvent::LanguageChange)) {
        dressLater();
    }
    return false;
}

void ButtonBoxTranslator::dressLater()
{
    if (m_pending) {
        return;
    }
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before dress(), so an event that arrives during the pass can queue another.
            m_pending = false;
            dress();
        },
        Qt::QueuedConnection);
}

void ButtonBoxTranslator::dress()
{
    // Qt's stock texts, as the platform theme gives them now, tell the buttons the
    // application has not renamed.
    const QDialogButtonBox stock(m_box->standardButtons());
    const bool withIcons = m_box->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, m_box);
    QHash<const QObject *, QString> dressed;
    const QList<QAbstractButton *> buttons = m_box->buttons();
    for (QAbstractButton *button : buttons) {
        const QDialogButtonBox::StandardButton which = m_box->standardButton(button);
        if (which == QDialogButtonBox::NoButton) {
            continue;
        }
        const QString text = button->text();
        // With stock text "OK" and "&OK" given last time, a button showing either is dressed
        // again; one showing "Send" matches neither and is skipped.
        if (text != stock.button(which)->text() && text != m_dressed.value(button)) {
            continue;
        }
        const VyGuiItem item = VyStandardGuiItem::standardButton(which);
        button->setText(item.text());
        if (!item.toolTip().isEmpty()) {
            button->setToolTip(item.toolTip());
        }
        if (!item.whatsThis().isEmpty()) {
            button->setWhatsThis(item.whatsThis());
        }
        const QIcon icon = withIcons ? item.icon() : QIcon();
        if (!icon.isNull()) {
            button->setIcon(icon);
        }
        dressed.insert(button, item.text());
    }
    // Replaced, not merged: buttons since removed or renamed drop out.
    m_dressed = dressed;
}
