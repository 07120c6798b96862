#pragma once

#include "LxEnginelibExport.h"

#include "TFactTemplate.h"

namespace lx {

// The deftemplate text of a template made or changed in code, in the layout ppdeftemplate
// prints: a slot typed by a named defined type writes "(type NAME)", one with an implicit
// type that differs from its inline attributes writes the implicit type's constraints.
class LX_ENGINELIB_EXPORT TFactTemplateText
{
public:
    static QString TemplateText(const TFactTemplate &Template);
    static QString SlotText(const TFactSlot &Slot);

private:
    static QStringList InlineConstraints(const TFactSlot &Slot);
    static QString DefaultText(const TFactSlot &Slot);
};

} // namespace lx
