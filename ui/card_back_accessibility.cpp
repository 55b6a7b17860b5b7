#include "ui/card_back_accessibility.h"

#include <QAccessibleWidget>

#include "ui/card_back_image.h"

namespace peatori {

namespace {

class AccessibleCardBack final : public QAccessibleWidget {
  public:
    explicit AccessibleCardBack(CardBackImage* back)
        : QAccessibleWidget(back, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            emit static_cast<CardBackImage*>(widget())->Pressed();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* CardBackFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(CardBackImage::staticMetaObject.className())) return nullptr;
    auto* back = qobject_cast<CardBackImage*>(object);
    return back ? new AccessibleCardBack(back) : nullptr;
}

}  // namespace

void InstallCardBackAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CardBackFactory);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace peatori
