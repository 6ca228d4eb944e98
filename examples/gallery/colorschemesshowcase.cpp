#include "showcases.h"

#include "showcaserecorder.h"

void showColorSchemes(ShowcaseRecorder &recorder)
{
    Q_UNUSED(recorder)
}
