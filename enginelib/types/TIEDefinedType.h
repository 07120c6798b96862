#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

#include <TFuzzyVariable.h>

#include <QStringList>

#include <functional>
#include <memory>

namespace lx {

class TInferenceEngine;
class TIEDefinedType;

using IIEDefinedType = std::shared_ptr<TIEDefinedType>;

// The kinds of allowed-value enumerations, and a set of them as a mask of 1 << kind.
enum TIEEnumerationKind : int { ekSymbols = 0, ekStrings = 1, ekIntegers = 2, ekFloats = 3 };
using TIEEnumerationKinds = unsigned int;
constexpr TIEEnumerationKinds IEAllEnumerationKinds = 0xF;

// A defined type: a named set of constraints a slot can take as its type. Base types, a
// numeric range, a multislot cardinality and allowed-value enumerations per kind; a fuzzy
// type has a fuzzy variable whose universe is its range. A type extends its ancestor: a
// value must satisfy the ancestor's constraints too. An implicit type stands for the
// constraints a slot states inline and has no name of its own.
class LX_ENGINELIB_EXPORT TIEDefinedType
{
public:
    using TChangeHandler = std::function<void(TIEDefinedType &Sender)>;
    static constexpr int MaxAncestorDepth = 64;

    explicit TIEDefinedType(TInferenceEngine *Reasoner = nullptr);
    TIEDefinedType(const TIEDefinedType &) = delete;
    TIEDefinedType &operator=(const TIEDefinedType &) = delete;

    const QString &Name() const { return FName; }
    void SetName(const QString &Name);
    const QString &Units() const { return FUnits; }
    void SetUnits(const QString &Units);
    const QString &Comment() const { return FComment; }
    void SetComment(const QString &Comment);
    const IIEDefinedType &Ancestor() const { return FAncestor; }
    // Raises EIEException when the chain of ancestors would lead back to this type.
    void SetAncestor(const IIEDefinedType &Ancestor);
    TIETypeSet Types() const { return FTypes; }
    void SetTypes(TIETypeSet Types);
    // The base types in force: this type's, or the nearest ancestor's when it states none.
    TIETypeSet EffectiveTypes() const;
    bool IsFuzzy() const { return EffectiveTypes() & IETypeMask(ietFuzzy); }
    bool Implicit() const { return FImplicit; }
    void SetImplicit(bool Implicit);

    // A copy with its own enumerations and fuzzy variable; the ancestor is shared, the change
    // handler is not copied.
    IIEDefinedType Clone() const;
    // Copies every setting of Source but the change handler.
    void Assign(const TIEDefinedType &Source);
    TInferenceEngine *Reasoner() const { return FReasoner; }
    void SetReasoner(TInferenceEngine *Reasoner) { FReasoner = Reasoner; }
    void SetChangeHandler(TChangeHandler Handler) { FOnChange = std::move(Handler); }
    void ClearChangeHandler() { FOnChange = nullptr; }

    int MinCardinality() const { return FMinCardinality; }
    int MaxCardinality() const { return FMaxCardinality; }
    bool CardinalityLimited() const { return FCardinalityLimited; }
    // Raise EIEException for a negative count or a minimum above the maximum.
    void SetMinCardinality(int Value);
    void SetMaxCardinality(int Value);
    void SetCardinalityLimited(bool Limited);
    double MinRange() const { return FMinRange; }
    double MaxRange() const { return FMaxRange; }
    bool RangeLimited() const { return FRangeLimited; }
    // Raise EIEException for a minimum above the maximum or a number that is not finite.
    void SetMinRange(double Value);
    void SetMaxRange(double Value);
    void SetRange(double Min, double Max);
    void SetRangeLimited(bool Limited);

    int AllowedCount(TIEEnumerationKind Kind) const;
    TIEValue AllowedItem(TIEEnumerationKind Kind, int Index) const;
    // The kind a value is enumerated under; -1 for other values.
    static int EnumerationKindOf(const TIEValue &Value);
    // Adds Value to the enumeration of its kind (once) and puts that kind in force; raises
    // EIEException for a value of no enumeration kind.
    void AddAllowedValue(const TIEValue &Value);
    bool RemoveAllowedValue(const TIEValue &Value);
    void DeleteAllowedValue(TIEEnumerationKind Kind, int Index);
    void ClearAllowedValues();
    void ClearAllowedValues(TIEEnumerationKinds Kinds);
    TIEEnumerationKinds EnumerationKinds() const { return FEnumerationKinds; }
    void SetEnumerationKinds(TIEEnumerationKinds Kinds);

    // The fuzzy variable of a fuzzy type (its terms); its universe follows the range.
    const IFuzzyVariable &FuzzyVariable() const { return FFuzzyVariable; }
    // Tells the change handler that the fuzzy variable was changed from outside.
    void FuzzyVariableChanged() { Changed(); }

    // Empty when Value satisfies the constraints of this type and its ancestors; otherwise
    // the kind of the first broken one ("type", "allowed", "range", "cardinality"). A list
    // is checked by its count and each of its items.
    QString Violation(const TIEValue &Value) const;
    bool Accepts(const TIEValue &Value) const { return Violation(Value).isEmpty(); }
    // The constraint attributes as a slot writes them inline ("(type INTEGER) (range 0 9)").
    QStringList ConstraintTexts() const;
    // The type as a deftype construct.
    QString Text() const;
    // Each term as the constructs write it, "(name set)": the set's expression when it reads
    // back to the same points, else its points.
    QStringList TermTexts() const;
    bool SameSettings(const TIEDefinedType &Other) const;

private:
    QString OwnViolation(const TIEValue &Value) const;
    void Changed();
    void SyncUniverse();

    QString FName;
    QString FUnits;
    QString FComment;
    IIEDefinedType FAncestor;
    TIETypeSet FTypes = 0;
    bool FImplicit = false;
    TInferenceEngine *FReasoner = nullptr;
    TChangeHandler FOnChange;
    int FMinCardinality = 0;
    int FMaxCardinality = 100;
    bool FCardinalityLimited = false;
    double FMinRange = 0;
    double FMaxRange = 10;
    bool FRangeLimited = false;
    TIEValueList FAllowed[4];
    TIEEnumerationKinds FEnumerationKinds = 0;
    IFuzzyVariable FFuzzyVariable;
};

} // namespace lx
