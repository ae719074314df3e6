#pragma once

#include "ui/TFormBuildContext.h"
#include "ui/TFormType.h"

class QWidget;

// The home of one model class TModel shown by one control class TControl:
// it takes the casts off every home, which then works on its own types.
// Create, Refresh and Store do nothing for an object or a control of another
// class.
template <class TModel, class TControl>
class TFormTypeOf : public TFormType
{
public:
    using TFormType::TFormType;

    QWidget* Create(TTFObject& aObj, TFormBuildContext& aContext) const final
    {
        auto* obj = dynamic_cast<TModel*>(&aObj);
        return obj ? CreateControl(*obj, aContext) : nullptr;
    }

    void Refresh(QWidget& aControl, const TTFObject& aObj, const TFormBuildContext& aContext) const final
    {
        auto* control = qobject_cast<TControl*>(&aControl);
        const auto* obj = dynamic_cast<const TModel*>(&aObj);
        if (control && obj) {
            RefreshControl(*control, *obj, aContext);
        }
    }

    void Store(QWidget& aControl, TTFObject& aObj) const final
    {
        auto* control = qobject_cast<TControl*>(&aControl);
        auto* obj = dynamic_cast<TModel*>(&aObj);
        if (control && obj) {
            StoreControl(*control, *obj);
        }
    }

protected:
    // The object's control with the settings of a full build, registered.
    virtual QWidget* CreateControl(TModel& aObj, TFormBuildContext& aContext) const = 0;
    // What a refresh changes; nothing by default.
    virtual void RefreshControl(TControl&, const TModel&, const TFormBuildContext&) const {}
    // The operator's input into the object; nothing by default.
    virtual void StoreControl(TControl&, TModel&) const {}

    // aControl registered as the object's control, of the home's kind.
    template <class T>
    T* Registered(T* aControl, const TTFObject& aObj, const TFormBuildContext& aContext) const
    {
        aContext.Register(aControl, aObj.ID, Kind(aObj));
        return aControl;
    }
};
