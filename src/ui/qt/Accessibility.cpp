#include "ui/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/qt/BoardSurface.h"
#include "ui/qt/ClickableLabel.h"
#include "ui/qt/FormWidget.h"

namespace steinfall {

namespace {
// A pressable label: a button whose press action clicks it.
class PressableLabelAccessible final : public QAccessibleWidget {
public:
    explicit PressableLabelAccessible(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            static_cast<ClickableLabel*>(widget())->press();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
};

// Qt offers each class name of the object's hierarchy in turn, the most derived first; labels
// that are not pressable keep Qt's view of a label.
QAccessibleInterface* accessibleOf(const QString& className, QObject* object) {
    if (className == FormWidget::staticMetaObject.className()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == BoardSurface::staticMetaObject.className()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    if (className == ClickableLabel::staticMetaObject.className()) {
        auto* label = static_cast<ClickableLabel*>(object);
        return label->isPressable() ? new PressableLabelAccessible(label) : nullptr;
    }
    return nullptr;
}
}  // namespace

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(accessibleOf), true);
    Q_UNUSED(installed);
}

}  // namespace steinfall
