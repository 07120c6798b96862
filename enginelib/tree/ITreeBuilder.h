#pragma once

#include "LxEnginelibExport.h"

#include "TIEDefinedType.h"
#include "TRule.h"

namespace lx {

// What a node of a knowledge-base tree stands for.
struct LX_ENGINELIB_EXPORT TIETreeNodeData
{
    enum TKind { ndTemplate, ndComment, ndSlot, ndSlotDetail, ndRule, ndRuleLine, ndType, ndTypeDetail };
    TKind Kind = ndTemplate;
    QString Name;       // the template's name (template, comment, slot and detail nodes)
    QString Slot;       // the slot's name (slot and detail nodes)
    IRule Rule;         // rule nodes and their lines
    IIEDefinedType Type;  // type nodes and their details
};

// A tree the engine fills (templates, rules, defined types) without knowing the widget: the
// editors implement it over their tree views. Nodes are handles the builder gives out.
class LX_ENGINELIB_EXPORT ITreeBuilder
{
public:
    using TNode = void *;
    virtual ~ITreeBuilder() = default;
    // A new last child of Parent (a root node when Parent is null).
    virtual TNode AddNode(TNode Parent, const QString &Text, const TIETreeNodeData &Data) = 0;
    virtual void SetNodeText(TNode Node, const QString &Text) = 0;
    virtual void DeleteChildren(TNode Node) = 0;
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
};

} // namespace lx
