#pragma once

#include "LxCommonlibExport.h"

#include "TBitmap.h" // completes the brush's pattern bitmap for constructing a TBrush
#include "TBrush.h"
#include "TFont.h"
#include "TPen.h"

namespace lx {

class TCanvas;

// Keeps a canvas's pen, brush and font and gives them back when the scope ends, so that a
// drawing routine may change them while it draws.
class LX_COMMONLIB_EXPORT TLxCanvasState
{
public:
    explicit TLxCanvasState(TCanvas *Canvas);
    ~TLxCanvasState();
    TLxCanvasState(const TLxCanvasState &) = delete;
    TLxCanvasState &operator=(const TLxCanvasState &) = delete;

    const TPen &Pen() const { return FPen; }
    const TBrush &Brush() const { return FBrush; }

private:
    TCanvas *FCanvas;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
};

} // namespace lx
