#pragma once

#include "control/core/JobContextFwd.h"

// Image and PictureBox pictures and charts ("MSChart") on the printer. The
// picture goes through the control's hidden carrier box baki
// at the control's size; a chart is taken as a picture of itself. Neither
// moves CurrentY past the picture: the next item's gap gives the room.
void DrawPictureControl(JobContext& job);
