#include "TLxAxisGrid.h"

#include "TLxChartAxis.h"

namespace lx {

TLxAxisGrid::TLxAxisGrid() : TLxAxisGrid(nullptr) {}

TLxAxisGrid::TLxAxisGrid(TLxChartAxis *Axis)
    : FMinorGridPen(std::make_unique<TPen>()), FGridPen(std::make_unique<TPen>()), FAxis(Axis),
      FTicksPen(std::make_unique<TPen>())
{
    InitializePens();
}

TLxAxisGrid::~TLxAxisGrid() = default;

void TLxAxisGrid::InitializePens()
{
    FGridPen->SetStyle(psDot);
    FMinorGridPen->SetColor(clInactiveBorder);
    FTicksPen->SetColor(clGray);
    const TNotifyEvent penChanged = [this](TObject *) { Changed(); };
    FGridPen->SetOnChange(penChanged);
    FMinorGridPen->SetOnChange(penChanged);
    FTicksPen->SetOnChange(penChanged);
}

void TLxAxisGrid::Assign(const TPersistent *Source)
{
    const auto *source = dynamic_cast<const TLxAxisGrid *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    FMinorTickCount = source->FMinorTickCount;
    FDrawOptions = source->FDrawOptions;
    FInnerLength = source->FInnerLength;
    FTickLength = source->FTickLength;
    FMinorTickLength = source->FMinorTickLength;
    FGridPen->Assign(source->FGridPen.get());
    FMinorGridPen->Assign(source->FMinorGridPen.get());
    FTicksPen->Assign(source->FTicksPen.get());
    SetVisible(source->FVisible);
    Changed();
}

void TLxAxisGrid::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

void TLxAxisGrid::StoreLength(int &Field, int Value)
{
    Value = NotNegative(Value);
    if (Value == Field)
        return;
    Field = Value;
    Changed();
}

void TLxAxisGrid::SetMinorTickCount(int Value)
{
    StoreLength(FMinorTickCount, Value);
}

void TLxAxisGrid::SetTickLength(int Value)
{
    StoreLength(FTickLength, Value);
}

void TLxAxisGrid::SetMinorTickLength(int Value)
{
    StoreLength(FMinorTickLength, Value);
}

void TLxAxisGrid::SetInnerLength(int Value)
{
    StoreLength(FInnerLength, Value);
}

void TLxAxisGrid::SetDrawOptions(TAxisDrawGridOptions Value)
{
    if (Value == FDrawOptions)
        return;
    FDrawOptions = Value;
    Changed();
}

void TLxAxisGrid::SetGridPen(const TPen *Value)
{
    if (Value)
        FGridPen->Assign(Value);
}

void TLxAxisGrid::SetMinorGridPen(const TPen *Value)
{
    if (Value)
        FMinorGridPen->Assign(Value);
}

void TLxAxisGrid::SetTicksPen(const TPen *Value)
{
    if (Value)
        FTicksPen->Assign(Value);
}

void TLxAxisGrid::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    Changed();
    if (FAxis)
        FAxis->SetOptions(FAxis->Options().Set(axShowGrid, Value));
}

bool TLxAxisGrid::ShouldDrawMajorTicks() const
{
    return FVisible && (FTickLength > 0 || FInnerLength > 0)
           && FDrawOptions.Contains(goDrawTickMarks);
}

bool TLxAxisGrid::ShouldDrawMinorTicks() const
{
    return FVisible && FMinorTickLength > 0 && FMinorTickCount > 0
           && FDrawOptions.Contains(goDrawTickMarks);
}

} // namespace lx
