#include "font_configuration.h"

#ifdef QUORVEX_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

void LoadFontConfiguration()
{
#ifdef QUORVEX_HAS_FONTCONFIG
    // A configuration that fails to load is Qt's to report, when it asks for it.
    FcInit();
#endif
}
