#pragma once

#include "LxCommonlibExport.h"

#include "TPersistent.h"
#include "TRect.h"

namespace lx {

// A streamable rectangle of four integer sides (margins, for example) that reports every
// change through OnChange. Side index 0 is Left, 1 Top, 2 Right, 3 Bottom.
class LX_COMMONLIB_EXPORT TLxObjectRect : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
public:
    explicit TLxObjectRect(const TConstruction &Construction = {}) : TPersistent(Construction) { }
    explicit TLxObjectRect(const TRect &Value, const TConstruction &Construction = {});
    ~TLxObjectRect() override;

    int Left() const { return FSides[0]; }
    int Top() const { return FSides[1]; }
    int Right() const { return FSides[2]; }
    int Bottom() const { return FSides[3]; }
    void SetLeft(int Value) { SetSide(0, Value); }
    void SetTop(int Value) { SetSide(1, Value); }
    void SetRight(int Value) { SetSide(2, Value); }
    void SetBottom(int Value) { SetSide(3, Value); }

    // Raise EListError for an index outside 0 to 3.
    int Side(int Index) const;
    void SetSide(int Index, int Value);
    int operator[](int Index) const { return Side(Index); }

    TRect Rect() const { return TRect(Left(), Top(), Right(), Bottom()); }
    // Sets all four sides with one change notification (none when nothing differs).
    void SetRect(const TRect &Value);

    // Copies the sides of another TLxObjectRect; anything else goes to the default rule.
    void Assign(const TPersistent *Source) override;

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

    friend bool operator==(const TLxObjectRect &A, const TLxObjectRect &B)
    {
        return A.Rect() == B.Rect();
    }

protected:
    virtual void Changed();

private:
    static void CheckIndex(int Index);

    int FSides[4] = {0, 0, 0, 0};
    TNotifyEvent FOnChange;
};

} // namespace lx
