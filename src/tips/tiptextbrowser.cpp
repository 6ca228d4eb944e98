// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "tiptextbrowser_p.h"

#include <QUrl>

// Shows tip text while loadResource() passes only relative, file and qrc addresses on to
// QTextBrowser.
TipTextBrowser::TipTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{ }

TipTextBrowser::~TipTextBrowser() = default;

QVariant TipTextBrowser::loadResource(int type, const QUrl &name)
{
    const QString scheme = name.scheme();
    // A relative name has no scheme and is left to the search paths.
    if (!scheme.isEmpty() && scheme != QLatin1String("file") && scheme != QLatin1String("qrc")) {
        return QVariant();
    }
    return QTextBrowser::loadResource(type, name);
}
