#pragma once

#include <QWidget>

#include "platform/controls/Control.h"

// A host's shape class left half made: a Shape by its kind, without any of
// a shape's own members, so a job fails to read it ("# 438") and says so in
// a box, in print and in preview.
class UnfinishedShape : public platform::Control<QWidget>
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "Shape")
    CONTROL_PROPERTIES

public:
    using Control::Control;
};
