// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation of
// the platform's value classes and may change from version to version without notice.
//

#include <QSharedDataPointer>

// The value classes keep their data in a QSharedDataPointer that is null for the default
// value: default construction and moves allocate nothing, and a moved-from object, whose
// pointer its move took, reads as a default-constructed one and can be changed like one.

/** The data of \a d for reading: a default-constructed Private when \a d is null. */
template<typename Private>
const Private &vyReadData(const QSharedDataPointer<Private> &d)
{
    static const Private defaults;
    return d ? *d : defaults;
}

/** The data of \a d for a change: made when \a d is null, detached when shared. */
template<typename Private>
Private &vyWriteData(QSharedDataPointer<Private> &d)
{
    if (!d) {
        d = new Private;
    }
    return *d;
}
