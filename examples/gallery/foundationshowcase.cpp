#include "showcases.h"

#include "showcaserecorder.h"

void showFoundation(ShowcaseRecorder &recorder)
{
    Q_UNUSED(recorder)
}
