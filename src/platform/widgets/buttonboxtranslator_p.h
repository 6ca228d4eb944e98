// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <QHash>
#include <QObject>
#include <QString>

class QDialogButtonBox;

/**
 * \brief Keeps the standard buttons of one QDialogButtonBox dressed with the items of
 * VyStandardGuiItem (see VyStandardGuiItem::translateButtonBox()).
 *
 * A child of the box and its event filter: a button added to the box, or a language
 * change (on which the box puts Qt's stock texts back), dresses the buttons again once
 * control returns to the event loop. It goes with the box.
 */
class ButtonBoxTranslator : public QObject
{
    Q_OBJECT
public:
    /** Dresses the buttons of \a box now, and keeps them dressed from then on. */
    static void attach(QDialogButtonBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ButtonBoxTranslator(QDialogButtonBox *box);
    /** Gives every standard button that shows Qt's stock text, or the text given here last, its item. */
    void dress();
    void dressLater();

    QDialogButtonBox *const m_box;
    QHash<const QObject *, QString> m_dressed; ///< button -> the text it was given here
    bool m_pending = false;
};
