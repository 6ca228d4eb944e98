// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

/**
 * \brief Puts QStandardPaths into test mode and empties the test folders.
 *
 * Construct one at the start of a test (or in init()) that touches files: every
 * writable location of the test mode starts empty, and the folders are emptied
 * again when the object goes out of scope, so tests never see each other's files.
 */
class VyTestEnvironment
{
public:
    VyTestEnvironment();
    ~VyTestEnvironment();
    VyTestEnvironment(const VyTestEnvironment &) = delete;
    VyTestEnvironment &operator=(const VyTestEnvironment &) = delete;

    /** Removes every file below the test-mode locations. */
    static void clearTestLocations();
    /** Writes \a contents (UTF-8) to \a path, creating folders; returns false on failure. */
    static bool writeFile(const QString &path, const QByteArray &contents);
    /** The bytes of the file \a path; empty when it cannot be read. */
    static QByteArray readFile(const QString &path);
    /** The path of a fixture below tests/data. */
    static QString dataFile(const QString &relativePath);
};
