// Command language values: the conversions between kinds and their failure messages.
#include <gtest/gtest.h>

#include <memory>

#include "scripting/ScriptExceptions.h"
#include "scripting/ScriptValue.h"

namespace
{
// Checks how command language values convert between numbers, floats, strings and points, and
// which message a refused conversion gives. ConversionMessage takes the conversion as a member
// pointer, runs it and turns the exception into text, so that the tests can compare refusals like
// ordinary strings.
std::string ConversionMessage(const ScriptValue &value, ScriptValue (ScriptValue::*conversion)() const)
{
    try
    {
        (value.*conversion)();
    }
    catch (const GeneralException &e)
    {
        return e.GetMessage();
    }
    // Matches no expected message, so a conversion that wrongly succeeds makes the comparison
    // fail.
    return "no exception";
}
} // namespace

TEST(ScriptValueTest, FloatsTruncateTowardZeroAndNumbersConvertBothWays)
{
    EXPECT_EQ(ScriptValue(2.9f).ToNumber().GetNumber(), 2);
    // Rounding down would give -3 here; cutting off the fraction gives -2.
    EXPECT_EQ(ScriptValue(-2.9f).ToNumber().GetNumber(), -2);
    EXPECT_FLOAT_EQ(ScriptValue(7).ToFloat().GetFloat(), 7.0f);
    EXPECT_EQ(ScriptValue(-12).ToString().GetString(), "-12");
    EXPECT_EQ(ScriptValue(-3, 7).ToString().GetString(), "-3,7");
}

TEST(ScriptValueTest, StringsReadAsPoints)
{
    struct Case
    {
        const char *text;
        bool reads;
        // Left at 0 and not compared when the text does not read as a point.
        int x, y;
    } cases[] = {
        {"10,20", true, 10, 20}, {"10,20abc", true, 10, 20}, {"10 , 20", true, 10, 20},
        {"-4,-5", true, -4, -5}, {"10;20", false, 0, 0},     {"10,", false, 0, 0},
        {"x,5", false, 0, 0},    {"", false, 0, 0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.text);
        // Text after the second number is ignored and spaces around the comma are accepted, but
        // both numbers and the comma must be there. A minus is allowed on either coordinate, so a
        // word like 10,-20, which the command language classes as a string, can still serve as a
        // point.
        ScriptValue text{std::string(c.text)};
        if (c.reads)
            EXPECT_EQ(text.ToPoint().GetPoint(), std::make_pair(c.x, c.y));
        else
            EXPECT_EQ(ConversionMessage(text, &ScriptValue::ToPoint), "Invalid conversion from String to Point");
    }
}

TEST(ScriptValueTest, FailedConversionsNameBothKinds)
{
    EXPECT_EQ(ConversionMessage(ScriptValue(1.5f), &ScriptValue::ToString), "Invalid conversion from Float to String");
    EXPECT_EQ(ConversionMessage(ScriptValue(1, 2), &ScriptValue::ToNumber), "Invalid conversion from Point to Number");
    EXPECT_EQ(ConversionMessage(ScriptValue(std::string("5")), &ScriptValue::ToNumber),
              "Invalid conversion from String to Number");
    EXPECT_EQ(ConversionMessage(ScriptValue(3), &ScriptValue::ToPoint), "Invalid conversion from Number to Point");
    // The kind as first argument selects a different constructor; two plain ints would make a
    // point.
    ScriptValue null(TypeNull, 0);
    EXPECT_EQ(ConversionMessage(null, &ScriptValue::ToNumber), "Invalid conversion from Null to Number");
    EXPECT_EQ(ConversionMessage(null, &ScriptValue::ToFloat), "Invalid conversion from Null to Float");
    EXPECT_EQ(ConversionMessage(null, &ScriptValue::ToString), "Invalid conversion from Null to String");
    // A kind outside the known range, above or below, is named Unknown.
    EXPECT_EQ(InvalidConversionException(9, TypeFunction).GetMessage(), "Invalid conversion from Unknown to Function");
    EXPECT_EQ(InvalidConversionException(-1, TypeNumber).GetMessage(), "Invalid conversion from Unknown to Number");
}

TEST(ScriptValueTest, CopiesOutliveTheirSource)
{
    auto text = std::make_unique<ScriptValue>(std::string("a text long enough to live on the heap"));
    auto point = std::make_unique<ScriptValue>(-8, 9);
    ScriptValue textCopy(*text);
    ScriptValue pointCopy(*point);
    // The sources are destroyed before the copies are read, so a copy that shared the string's
    // storage would now refer to freed memory.
    text.reset();
    point.reset();
    EXPECT_EQ(textCopy.GetString(), "a text long enough to live on the heap");
    EXPECT_EQ(pointCopy.GetPoint(), std::make_pair(-8, 9));
    EXPECT_EQ(textCopy.GetKind(), TypeString);
    EXPECT_EQ(pointCopy.GetKind(), TypePoint);
}
