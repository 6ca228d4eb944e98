// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

class ShowcaseRecorder;

// One function per showcase, each in its own file; main() runs them in this order.
void showFoundation(ShowcaseRecorder &recorder);
void showStandardActions(ShowcaseRecorder &recorder);
void showColorSchemes(ShowcaseRecorder &recorder);
void showSettings(ShowcaseRecorder &recorder);
void showMenus(ShowcaseRecorder &recorder);
void showEncodings(ShowcaseRecorder &recorder);
void showLanguagesAndTips(ShowcaseRecorder &recorder);
void showCommandBar(ShowcaseRecorder &recorder);
void showDialogs(ShowcaseRecorder &recorder);
