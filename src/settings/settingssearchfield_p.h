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

#include <QLineEdit>

/**
 * \brief The search field of a settings dialog.
 *
 * While it holds a query, Escape clears it (instead of closing the dialog) and Enter or
 * Down ask for the first setting found (instead of pressing the dialog's default button);
 * an empty field leaves these keys to the dialog.
 */
class SettingsSearchField : public QLineEdit
{
    Q_OBJECT
public:
    explicit SettingsSearchField(QWidget *parent);

Q_SIGNALS:
    /** Enter or Down was pressed over a query. */
    void firstMatchRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool holdsQuery() const;
};
