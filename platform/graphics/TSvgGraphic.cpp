#include "TSvgGraphic.h"

#include "EInvalidGraphic.h"
#include "TCanvas.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace lx {

TSvgGraphic::TSvgGraphic(const TConstruction &Construction) : TGraphic(Construction) { }

TSvgGraphic::~TSvgGraphic() = default;

int TSvgGraphic::Width() const
{
    return FRenderer ? FRenderer->defaultSize().width() : 0;
}

int TSvgGraphic::Height() const
{
    return FRenderer ? FRenderer->defaultSize().height() : 0;
}

bool TSvgGraphic::Empty() const
{
    return !FRenderer || Width() <= 0 || Height() <= 0;
}

void TSvgGraphic::SetData(const QByteArray &Value)
{
    if (Value.isEmpty()) {
        FData.clear();
        FRenderer.reset();
        Changed();
        return;
    }
    auto renderer = std::make_unique<QSvgRenderer>(Value);
    if (!renderer->isValid())
        throw EInvalidGraphic(QStringLiteral("The data is not a valid SVG document"));
    FData = Value;
    FRenderer = std::move(renderer);
    Changed();
}

void TSvgGraphic::Draw(TCanvas *Canvas, const TRect &Rect) const
{
    const TRect r = Rect.Normalized();
    if (!Canvas || Empty() || r.IsEmpty())
        return;
    QPainter *p = Canvas->Painter();
    if (!p)
        return;
    p->save();
    FRenderer->render(p, r.ToQRectF());
    p->restore();
    Canvas->Refresh();
}

std::unique_ptr<TGraphic> TSvgGraphic::Clone() const
{
    auto copy = std::make_unique<TSvgGraphic>();
    copy->Assign(this);
    return copy;
}

void TSvgGraphic::LoadFromFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInvalidGraphic(
            QStringLiteral("Cannot read the picture \"%1\": %2").arg(FileName, file.errorString()));
    try {
        SetData(file.readAll());
    } catch (const EInvalidGraphic &) {
        throw EInvalidGraphic(
            QStringLiteral("The picture \"%1\" is not a valid SVG document").arg(FileName));
    }
}

void TSvgGraphic::SaveToFile(const QString &FileName) const
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(FData) != FData.size())
        throw EInvalidGraphic(QStringLiteral("Cannot write the picture \"%1\": %2")
                                  .arg(FileName, file.errorString()));
}

void TSvgGraphic::Assign(const TPersistent *Source)
{
    if (auto svg = dynamic_cast<const TSvgGraphic *>(Source)) {
        if (svg == this)
            return;
        SetTransparent(svg->Transparent());
        SetData(svg->FData);
        return;
    }
    TGraphic::Assign(Source);
}

} // namespace lx
