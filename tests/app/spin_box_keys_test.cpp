// A keyboard step of several clicks (PageUp and PageDown step by ten) acts on the model as that
// many single clicks, so a run of clicks near a bound ends where the clicks one by one end.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <climits>

#include "model_decimal_spin_box.h"
#include "model_spin_box.h"

namespace gasort {
namespace {

struct KeyCase {
    const char* name;
    std::int32_t min, max, value;
    Qt::Key key;
    std::int32_t want;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SpinBoxKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(SpinBoxKeys, PageKeysActAsTenClicks) {
    const KeyCase& c = GetParam();
    SpinEdit model(c.min, c.max, c.value);
    ModelSpinBox box;
    box.bind(model, 0, [&model](const UserAction& action) { model.userStep(action.number); });
    box.setVisible(true);  // the model view hides QWidget::show
    box.setFocus();
    QTest::keyClick(&box, c.key);
    EXPECT_EQ(model.Value(), c.want);
    EXPECT_EQ(box.findChild<QLineEdit*>()->text(), QString::number(c.want));
}

INSTANTIATE_TEST_SUITE_P(
    NearABound, SpinBoxKeys,
    testing::Values(
        // Equal bounds do not clamp: the clicks go on until 32 bits end.
        KeyCase{"upToTheEndOf32Bits", 1, 1, INT_MAX - 7, Qt::Key_PageUp, INT_MAX},
        KeyCase{"downToTheEndOf32Bits", 1, 1, INT_MIN + 3, Qt::Key_PageDown, INT_MIN},
        KeyCase{"upToTheUpperBound", 1, 20, 15, Qt::Key_PageUp, 20},
        KeyCase{"downToTheLowerBound", 1, 20, 4, Qt::Key_PageDown, 1},
        KeyCase{"tenClicksWithinTheBounds", 1, 120, 20, Qt::Key_PageUp, 30}),
    [](const auto& info) { return info.param.name; });

TEST(DecimalSpinBoxKeys, PageKeysActAsTenClicks) {
    FloatSpinEdit model(1.01, 10, 0.01, 9.95);
    ModelDecimalSpinBox box;
    box.bind(model, ',', 0, [&model](const UserAction& action) { model.userStep(action.number); });
    box.setVisible(true);  // the model view hides QWidget::show
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_PageUp);
    EXPECT_EQ(model.Value(), 10.0);
    EXPECT_EQ(box.findChild<QLineEdit*>()->text(), "10,00");
    QTest::keyClick(&box, Qt::Key_PageDown);
    EXPECT_EQ(model.Value(), 9.9);
    EXPECT_EQ(box.findChild<QLineEdit*>()->text(), "9,90");
}

}  // namespace
}  // namespace gasort
