#pragma once
// Everything of the widget model in one include.

#include "platform/forms/basics.h"
#include "platform/forms/date_picker.h"
#include "platform/forms/event.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/message_box.h"
#include "platform/forms/timer.h"
#include "platform/forms/widget.h"
#include "platform/forms/widgets.h"
