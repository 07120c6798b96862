#pragma once

#include "LxPlatformExport.h"

#include "TGraphic.h"

#include <QByteArray>

#include <memory>

class QSvgRenderer;

namespace lx {

// A vector picture from SVG data, rendered at whatever size it is drawn. Its natural size is
// the document's default size. It is always drawn with its own transparency.
class LX_PLATFORM_EXPORT TSvgGraphic : public TGraphic
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TSvgGraphic(const TConstruction &Construction = {});
    ~TSvgGraphic() override;

    int Width() const override;
    int Height() const override;
    bool Empty() const override;

    // The SVG document; data that is not valid SVG raises EInvalidGraphic and keeps the
    // previous document.
    const QByteArray &Data() const { return FData; }
    void SetData(const QByteArray &Value);

    void Draw(TCanvas *Canvas, const TRect &Rect) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    void LoadFromFile(const QString &FileName) override;
    void SaveToFile(const QString &FileName) const override;

    void Assign(const TPersistent *Source) override;

private:
    QByteArray FData;
    std::unique_ptr<QSvgRenderer> FRenderer;
};

} // namespace lx
