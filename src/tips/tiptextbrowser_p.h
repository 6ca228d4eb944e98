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

#include <QTextBrowser>

/**
 * \brief The view of the tip dialog: resources come from local files and Qt resources only.
 *
 * Tips are HTML from installed files; a picture with a remote address is never fetched.
 */
class TipTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TipTextBrowser(QWidget *parent = nullptr);
    ~TipTextBrowser() override;

    /** Loads \a name when it is a local file or a Qt resource; any other URL gives nothing. */
    QVariant loadResource(int type, const QUrl &name) override;
};
