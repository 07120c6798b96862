#pragma once

#include "LxEnginelibExport.h"

#include "ITreeBuilder.h"
#include "TFactTemplates.h"
#include "TIEDefinedTypes.h"
#include "TRules.h"

namespace lx {

// The nodes the engine's tables put into a tree:
// - a template: a root node (its name) with the comment node first (no children) and a node
//   per slot, whose children give the slot's kind, types, default and constraints;
// - a rule: a root node (its name, and its comment in quotes after two spaces) with a child
//   per line of its text from the third on;
// - a defined type: a root node (its name) with a child per setting.
class LX_ENGINELIB_EXPORT TIETreeFiller
{
public:
    static void FillTemplates(ITreeBuilder &Builder, const TFactTemplates &Templates);
    static ITreeBuilder::TNode AddTemplateNode(ITreeBuilder &Builder, const IFactTemplate &Template);
    static ITreeBuilder::TNode AddSlotNode(ITreeBuilder &Builder, ITreeBuilder::TNode Parent,
                                           const IFactTemplate &Template, const TFactSlot &Slot);
    // Gives Node the name of the template's slot Slot and its detail children anew.
    static void RefreshSlotNode(ITreeBuilder &Builder, ITreeBuilder::TNode Node, const QString &Slot,
                                const IFactTemplate &Template);
    static void FillRules(ITreeBuilder &Builder, const TRules &Rules);
    static ITreeBuilder::TNode AddRuleNode(ITreeBuilder &Builder, const IRule &Rule);
    static QString RuleNodeText(const TRule &Rule);
    static void FillTypes(ITreeBuilder &Builder, const TIEDefinedTypes &Types);
    static ITreeBuilder::TNode AddTypeNode(ITreeBuilder &Builder, const IIEDefinedType &Type);
    // The detail lines of a slot ("multislot", "type: INTEGER", "default: 0", ...).
    static QStringList SlotDetails(const TFactSlot &Slot);
    static QStringList TypeDetails(const TIEDefinedType &Type);

private:
    static void AddSlotDetails(ITreeBuilder &Builder, ITreeBuilder::TNode Node, const IFactTemplate &Template,
                               const TFactSlot &Slot);
};

} // namespace lx
