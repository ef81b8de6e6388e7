// The main window's radio buttons act when the choice changes to them; a
// click on the button already chosen leaves what the user has since typed or
// what the last run showed.
#include "tests/app/form1_fixture.h"

#include <functional>
#include <vector>

namespace zx::test {
namespace {

using Form1RadioChoiceTest = Form1Test;

TEST_F(Form1RadioChoiceTest, ClickOnTheChosenButtonKeepsTheFieldsTexts)
{
    struct Case {
        const char* name;
        std::function<QRadioButton*(TForm1&)> button;
        std::function<std::vector<QLineEdit*>(TForm1&)> fields;
    };
    const Case cases[] = {
        {"ETRS system LCC: the typed coordinates", [](TForm1& f) { return f.RadioButton56; },
         [](TForm1& f) { return std::vector<QLineEdit*>{f.FloatEdit27, f.FloatEdit28}; }},
        {"ETRS system TMzn: the typed coordinates", [](TForm1& f) { return f.RadioButton57; },
         [](TForm1& f) { return std::vector<QLineEdit*>{f.FloatEdit27, f.FloatEdit28}; }},
        {"Soubor: the counts of the last batch run", [](TForm1& f) { return f.RadioButton42; },
         [](TForm1& f) { return std::vector<QLineEdit*>{f.Edit31, f.Edit32}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = *form;
        QRadioButton* button = c.button(f);
        const std::vector<QLineEdit*> fields = c.fields(f);
        ASSERT_FALSE(button->isChecked());
        for (QLineEdit* field : fields)
            Type(field, "111");
        // Choosing the button sets its fields up (nothing stored for them yet).
        button->click();
        ASSERT_TRUE(button->isChecked());
        for (QLineEdit* field : fields)
            EXPECT_TRUE(Text(field).empty());
        Type(fields[0], "4650000");
        Type(fields[1], "520000");
        button->click();
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(Text(fields[0]), "4650000");
        EXPECT_EQ(Text(fields[1]), "520000");
    }
}

} // namespace
} // namespace zx::test
