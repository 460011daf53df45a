#pragma once

// Names the application and applies the style a first start shows. No
// display name is given: the platform would add it to every window title,
// and the titles read exactly as the windows set them.
void PrepareApplication();
