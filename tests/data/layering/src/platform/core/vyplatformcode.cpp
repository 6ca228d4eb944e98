// Platform code reaching up into VyPrefPanes three ways, beside includes it may have.
#include "vyplatformcode.h"
#include "colorschemeloader_p.h"
#include <QString>
#include <VyPrefPanes/vyprefpanes_export.h>
#include <vycolorscheme.h>
