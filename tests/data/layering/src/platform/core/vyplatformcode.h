// A header of the platform layer.
#include <vyconfig.h>
