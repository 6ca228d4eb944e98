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

#include <QKeySequence>
#include <QLineEdit>
#include <QTimer>

/**
 * \brief A field that records the keys pressed in it as a key sequence.
 *
 * Up to four key combinations make one sequence; the recording ends a second after the
 * last one, or at once with the fourth. Escape cancels, Backspace records "no shortcut".
 * Every key reaches the field while it has the focus: shortcuts of the window do not fire.
 */
class KeySequenceCapture : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int MaximumChords = 4;

    explicit KeySequenceCapture(QWidget *parent = nullptr);

    /** Whether Tab and Shift+Tab are recorded (true) or move the focus on (false, the default). */
    void setRecordsTab(bool records);
    /** Whether losing the focus ends the recording: with what was recorded, or cancelled. */
    void setEndsOnFocusOut(bool ends);
    /** The sequence of the last finished recording (empty after Backspace). */
    QKeySequence keySequence() const;
    /** Shows \a sequence as the recorded one, without recording anything. */
    void setKeySequence(const QKeySequence &sequence);

    /**
     * Whether \a sequence is a single key that types text (a letter, a digit, a sign, the
     * space bar, with or without Shift): such a shortcut would swallow typing.
     */
    static bool typesText(const QKeySequence &sequence);

Q_SIGNALS:
    /** A recording finished with \a sequence; empty when Backspace cleared it. */
    void recorded(const QKeySequence &sequence);
    /** Escape was pressed, or the focus left before a key was recorded. */
    void cancelled();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void record(int combination);
    void finish();
    /** The key combinations recorded so far, as one sequence. */
    QKeySequence recordedChords() const;
    void cancel();
    void showProgress(Qt::KeyboardModifiers held);

    int m_chords[MaximumChords] = {};
    int m_count = 0;
    QKeySequence m_sequence;
    QTimer m_finishTimer;
    bool m_recordsTab = false;
    bool m_endsOnFocusOut = false;
};
