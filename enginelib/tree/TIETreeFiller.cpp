#include "TIETreeFiller.h"

namespace lx {

namespace {

QString DefaultText(const TFactSlot &Slot)
{
    QStringList parts;
    for (const TIEExpressionPtr &value : Slot.Default)
        parts << value->ToString();
    switch (Slot.DefaultKind) {
    case TFactSlot::dkNone:
        return QStringLiteral("?NONE");
    case TFactSlot::dkDerive:
        return Slot.DerivedDefault().ToString();
    default:
        return parts.join(QLatin1Char(' '));
    }
}

} // namespace

QStringList TIETreeFiller::SlotDetails(const TFactSlot &Slot)
{
    QStringList details;
    details << (Slot.Multislot ? QStringLiteral("multislot") : QStringLiteral("slot"));
    details << QStringLiteral("type: ") + (Slot.Types ? TypeSetKeywords(Slot.Types) : QStringLiteral("?VARIABLE"));
    if (Slot.DefinedType && !Slot.DefinedType->Implicit())
        details << QStringLiteral("defined type: ") + Slot.DefinedType->Name();
    details << (Slot.DefaultKind == TFactSlot::dkDynamic ? QStringLiteral("default-dynamic: ") : QStringLiteral("default: "))
            + DefaultText(Slot);
    if (Slot.HasRange)
        details << QStringLiteral("range: %1 to %2")
                       .arg(Slot.RangeLow ? TIEValue::FormatFloat(*Slot.RangeLow) : QStringLiteral("?VARIABLE"),
                            Slot.RangeHigh ? TIEValue::FormatFloat(*Slot.RangeHigh) : QStringLiteral("?VARIABLE"));
    if (Slot.Multislot && (Slot.CardinalityLow > 0 || Slot.CardinalityHigh >= 0))
        details << QStringLiteral("cardinality: %1 to %2")
                       .arg(Slot.CardinalityLow)
                       .arg(Slot.CardinalityHigh >= 0 ? QString::number(Slot.CardinalityHigh) : QStringLiteral("?VARIABLE"));
    if (!Slot.AllowedValues.empty()) {
        QStringList values;
        for (const TIEValue &value : Slot.AllowedValues)
            values << value.ToString();
        details << Slot.AllowedAttribute + QStringLiteral(": ") + values.join(QLatin1Char(' '));
    }
    return details;
}

QStringList TIETreeFiller::TypeDetails(const TIEDefinedType &Type)
{
    QStringList details;
    if (Type.Ancestor())
        details << QStringLiteral("extends: ") + Type.Ancestor()->Name();
    if (!Type.Comment().isEmpty())
        details << QStringLiteral("comment: ") + Type.Comment();
    if (!Type.Units().isEmpty())
        details << QStringLiteral("units: ") + Type.Units();
    details << QStringLiteral("type: ") + (Type.Types() ? TypeSetKeywords(Type.Types()) : QStringLiteral("?VARIABLE"));
    if (Type.RangeLimited())
        details << QStringLiteral("range: %1 to %2").arg(TIEValue::FormatFloat(Type.MinRange()), TIEValue::FormatFloat(Type.MaxRange()));
    if (Type.CardinalityLimited())
        details << QStringLiteral("cardinality: %1 to %2").arg(Type.MinCardinality()).arg(Type.MaxCardinality());
    static const char *const kinds[4] = {"symbols", "strings", "integers", "floats"};
    for (int kind = 0; kind < 4; ++kind) {
        if (!(Type.EnumerationKinds() & (1u << kind)))
            continue;
        QStringList values;
        for (int i = 0; i < Type.AllowedCount(TIEEnumerationKind(kind)); ++i)
            values << Type.AllowedItem(TIEEnumerationKind(kind), i).ToString();
        details << QStringLiteral("allowed %1: %2").arg(QLatin1String(kinds[kind]), values.join(QLatin1Char(' ')));
    }
    for (int i = 0; i < Type.FuzzyVariable()->SetCount(); ++i)
        details << QStringLiteral("term: ") + Type.FuzzyVariable()->Set(i)->Name();
    return details;
}

void TIETreeFiller::FillTemplates(ITreeBuilder &Builder, const TFactTemplates &Templates)
{
    Builder.BeginUpdate();
    for (int i = 0; i < Templates.Count(); ++i)
        AddTemplateNode(Builder, Templates.GetItemByIndex(i));
    Builder.EndUpdate();
}

ITreeBuilder::TNode TIETreeFiller::AddTemplateNode(ITreeBuilder &Builder, const IFactTemplate &Template)
{
    TIETreeNodeData data;
    data.Name = Template->Name();
    ITreeBuilder::TNode root = Builder.AddNode(nullptr, Template->Name(), data);
    data.Kind = TIETreeNodeData::ndComment;
    Builder.AddNode(root, Template->Comment, data);
    for (int i = 0; i < Template->SlotCount(); ++i)
        AddSlotNode(Builder, root, Template, *Template->Slot(i));
    return root;
}

ITreeBuilder::TNode TIETreeFiller::AddSlotNode(ITreeBuilder &Builder, ITreeBuilder::TNode Parent,
                                               const IFactTemplate &Template, const TFactSlot &Slot)
{
    TIETreeNodeData data;
    data.Kind = TIETreeNodeData::ndSlot;
    data.Name = Template->Name();
    data.Slot = Slot.Name;
    ITreeBuilder::TNode node = Builder.AddNode(Parent, Slot.Name, data);
    AddSlotDetails(Builder, node, Template, Slot);
    return node;
}

void TIETreeFiller::AddSlotDetails(ITreeBuilder &Builder, ITreeBuilder::TNode Node, const IFactTemplate &Template,
                                   const TFactSlot &Slot)
{
    TIETreeNodeData data;
    data.Kind = TIETreeNodeData::ndSlotDetail;
    data.Name = Template->Name();
    data.Slot = Slot.Name;
    for (const QString &detail : SlotDetails(Slot))
        Builder.AddNode(Node, detail, data);
}

void TIETreeFiller::RefreshSlotNode(ITreeBuilder &Builder, ITreeBuilder::TNode Node, const QString &Slot,
                                    const IFactTemplate &Template)
{
    Builder.SetNodeText(Node, Slot);
    Builder.DeleteChildren(Node);
    if (IFactSlot slot = Template->FindSlot(Slot))
        AddSlotDetails(Builder, Node, Template, *slot);
}

void TIETreeFiller::FillRules(ITreeBuilder &Builder, const TRules &Rules)
{
    Builder.BeginUpdate();
    for (int i = 0; i < Rules.Count(); ++i)
        AddRuleNode(Builder, Rules.GetItemByIndex(i));
    Builder.EndUpdate();
}

QString TIETreeFiller::RuleNodeText(const TRule &Rule)
{
    if (Rule.Comment.isEmpty())
        return Rule.Name;
    return QStringLiteral("%1  \"%2\"").arg(Rule.Name, Rule.Comment);
}

ITreeBuilder::TNode TIETreeFiller::AddRuleNode(ITreeBuilder &Builder, const IRule &Rule)
{
    TIETreeNodeData data;
    data.Kind = TIETreeNodeData::ndRule;
    data.Name = Rule->Name;
    data.Rule = Rule;
    ITreeBuilder::TNode root = Builder.AddNode(nullptr, RuleNodeText(*Rule), data);
    data.Kind = TIETreeNodeData::ndRuleLine;
    const QStringList lines = Rule->Text.split(QLatin1Char('\n'));
    for (int i = 2; i < lines.size(); ++i)
        Builder.AddNode(root, lines[i].trimmed(), data);
    return root;
}

void TIETreeFiller::FillTypes(ITreeBuilder &Builder, const TIEDefinedTypes &Types)
{
    Builder.BeginUpdate();
    for (int i = 0; i < Types.Count(); ++i)
        AddTypeNode(Builder, Types.GetItemByIndex(i));
    Builder.EndUpdate();
}

ITreeBuilder::TNode TIETreeFiller::AddTypeNode(ITreeBuilder &Builder, const IIEDefinedType &Type)
{
    TIETreeNodeData data;
    data.Kind = TIETreeNodeData::ndType;
    data.Name = Type->Name();
    data.Type = Type;
    ITreeBuilder::TNode root = Builder.AddNode(nullptr, Type->Name(), data);
    data.Kind = TIETreeNodeData::ndTypeDetail;
    for (const QString &detail : TypeDetails(*Type))
        Builder.AddNode(root, detail, data);
    return root;
}

} // namespace lx
