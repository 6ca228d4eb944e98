// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "keysequencecapture_p.h"

#include <vyqtcompat_p.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace
{
// How long a recording waits for a further key combination: a second, or the value of the
// environment variable VY_KEY_SEQUENCE_DELAY_MS (read once), which lets tests shorten the wait.
int finishDelayMs()
{
    static const int delay = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("VY_KEY_SEQUENCE_DELAY_MS", &ok);
        return ok && value > 0 ? value : 1000;
    }();
    return delay;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

// Shift belongs to the combination unless all it did was choose the sign typed: Shift+1
// on a US keyboard arrives as "!", which is recorded as "!" and not as "Shift+!".
int modifiersOf(Qt::KeyboardModifiers state, const QString &text)
{
    int modifiers = 0;
    if (state & Qt::ControlModifier) {
        modifiers |= int(Qt::CTRL);
    }
    if (state & Qt::AltModifier) {
        modifiers |= int(Qt::ALT);
    }
    if (state & Qt::MetaModifier) {
        modifiers |= int(Qt::META);
    }
    if ((state & Qt::ShiftModifier)
        && (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isLetterOrNumber() || text.at(0).isSpace())) {
        modifiers |= int(Qt::SHIFT);
    }
    return modifiers;
}

// The modifiers being held, written as the key sequence texts write them ("Ctrl+Shift+").
QString heldModifiersText(Qt::KeyboardModifiers held)
{
    QString text;
    // Qt's own names, translated by Qt's catalogs as QKeySequence::toString() translates them.
    const auto add = [&text](const char *name) {
        text += QCoreApplication::translate("QShortcut", name) + QLatin1Char('+');
    };
    if (held & Qt::MetaModifier) {
        add("Meta");
    }
    if (held & Qt::ControlModifier) {
        add("Ctrl");
    }
    if (held & Qt::AltModifier) {
        add("Alt");
    }
    if (held & Qt::ShiftModifier) {
        add("Shift");
    }
    return text;
}
} // namespace

KeySequenceCapture::KeySequenceCapture(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_finishTimer.setSingleShot(true);
    m_finishTimer.setInterval(finishDelayMs());
    connect(&m_finishTimer, &QTimer::timeout, this, &KeySequenceCapture::finish);
}

void KeySequenceCapture::setRecordsTab(bool records)
{
    m_recordsTab = records;
}

void KeySequenceCapture::setEndsOnFocusOut(bool ends)
{
    m_endsOnFocusOut = ends;
}

QKeySequence KeySequenceCapture::keySequence() const
{
    return m_sequence;
}

void KeySequenceCapture::setKeySequence(const QKeySequence &sequence)
{
    m_count = 0;
    m_finishTimer.stop();
    m_sequence = sequence;
    setText(sequence.toString(QKeySequence::NativeText));
}

bool KeySequenceCapture::typesText(const QKeySequence &sequence)
{
    if (sequence.count() != 1) {
        return false;
    }
    const int combination = VyQtCompat::keyAt(sequence, 0);
    if (combination & (int(Qt::CTRL) | int(Qt::ALT) | int(Qt::META))) {
        return false;
    }
    // Keys below Escape are characters; Qt numbers the keys that type nothing from there on.
    const int key = combination & ~int(Qt::KeyboardModifierMask);
    return key > 0 && key < Qt::Key_Escape;
}

bool KeySequenceCapture::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is the field's: none may trigger a shortcut while it records.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (m_recordsTab && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QLineEdit::event(event);
}

void KeySequenceCapture::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    int key = event->key();
    if (key == 0 || key == Qt::Key_unknown) {
        return;
    }
    const Qt::KeyboardModifiers state = event->modifiers() & ~Qt::KeypadModifier;
    if (isModifierKey(key)) {
        showProgress(state);
        return;
    }
    const bool plain = !(state & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier));
    if (plain && key == Qt::Key_Escape) {
        cancel();
        return;
    }
    if (plain && key == Qt::Key_Backspace) {
        setKeySequence(QKeySequence());
        Q_EMIT recorded(m_sequence);
        return;
    }
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab; // Shift+Tab: Shift stays in the modifiers
    }
    record(key | modifiersOf(state, event->text()));
}

void KeySequenceCapture::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    if (m_count > 0) {
        showProgress(event->modifiers());
    }
}

void KeySequenceCapture::focusOutEvent(QFocusEvent *event)
{
    const QPointer<KeySequenceCapture> self(this);
    if (m_endsOnFocusOut) {
        if (m_count > 0) {
            finish();
        } else {
            cancel();
        }
    }
    if (self) {
        QLineEdit::focusOutEvent(event);
    }
}

void KeySequenceCapture::record(int combination)
{
    m_chords[m_count++] = combination;
    if (m_count == MaximumChords) {
        finish();
        return;
    }
    showProgress(Qt::NoModifier);
    m_finishTimer.start();
}

void KeySequenceCapture::finish()
{
    if (m_count == 0) {
        return;
    }
    setKeySequence(recordedChords());
    Q_EMIT recorded(m_sequence);
}

QKeySequence KeySequenceCapture::recordedChords() const
{
    return QKeySequence(m_chords[0], m_count > 1 ? m_chords[1] : 0, m_count > 2 ? m_chords[2] : 0,
                        m_count > 3 ? m_chords[3] : 0);
}

void KeySequenceCapture::cancel()
{
    m_count = 0;
    m_finishTimer.stop();
    Q_EMIT cancelled();
}

void KeySequenceCapture::showProgress(Qt::KeyboardModifiers held)
{
    QString text;
    if (m_count > 0) {
        text = recordedChords().toString(QKeySequence::NativeText);
    }
    const QString modifiers = heldModifiersText(held);
    if (!modifiers.isEmpty()) {
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + modifiers;
    }
    setText(text);
}
