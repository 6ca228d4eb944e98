#include "showcases.h"

#include "showcaserecorder.h"

void showSettings(ShowcaseRecorder &recorder)
{
    Q_UNUSED(recorder)
}
