#include "showcases.h"

#include "showcaserecorder.h"

void showStandardActions(ShowcaseRecorder &recorder)
{
    Q_UNUSED(recorder)
}
