/*
 * Checks the reading of free Romanian text, such as a speech recogniser gives, into the one
 * written form of a value in a given category. CategoryReader::heard gives just that form, and
 * read gives it with a flag for whether gender and "de" were right; both give nothing when the
 * text names no value or several. Tables of phrases pin down what each category takes and refuses.
 * Round trips go the other way: numbers become text through RomanianNumberWords and ItemBuilders,
 * and the reader must bring back the form they stand for. The tests share no state, and the random
 * ones are seeded, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "content/Categories.h"
#include "content/CategoryReader.h"
#include "content/ItemBuilders.h"
#include "content/NumeralReader.h"
#include "platform/random/RandomSource.h"
#include "platform/text/RomanianNumberWords.h"

namespace numerale {
namespace {

// What a recogniser may give for an item, and the written form it must read as (none: it names no value of
// the category, or more than one).
struct Heard {
    std::string_view text;
    std::optional<std::string> written;
};

void expectReadings(std::string_view category, std::initializer_list<Heard> cases) {
    for (const Heard& heard : cases) {
        // Both sides are optionals, so a row that expects nothing is compared like the others. A
        // failed EXPECT lets the loop go on, so one run shows all the wrong phrases of a table,
        // each with its category and text.
        EXPECT_EQ(CategoryReader::heard(category, heard.text), heard.written)
            << category << ": \"" << heard.text << '"';
    }
}

// A number is built from parts that must get smaller: millions, then thousands, then hundreds and
// the rest. "nouă milioane nouă sute treizeci și două de mii două sute douăzeci și doi" is 9 ×
// 1000000 + 932 × 1000 + 222 = 9932222. A part that does not fit below the one before it starts a
// second value, and two different values give nothing: "o sută 20" is 120, but "o sută 250" is
// refused.
TEST(NumeralReader, Numere) {
    // Dots and spaces group digits only in threes, so "9 932 222" is one number while "9 932 22"
    // and "5.5" are none. A minus counts only in front of a number: "e -5" is refused, "5 minus"
    // is 5. The twenty nines at the end do not fit in 64 bits, and such a number must give nothing
    // and not a wrapped value.
    expectReadings(
        CategoryKeys::numere,
        {
            {"21", "21"},
            {"douăzeci și unu", "21"},
            {"douăzeci și una", "21"},
            {"cred că e 21", "21"},
            {"0", "0"},
            {"zero", "0"},
            {"treisprezece", "13"},
            {"optsprezece", "18"},
            {"douăsprezece", "12"},
            {"doisprezece", "12"},
            {"paișpe", "14"},
            {"șaptișpe", "17"},
            {"o sută", "100"},
            {"două sute trei", "203"},
            {"o mie", "1000"},
            {"două mii", "2000"},
            {"douăzeci de mii", "20000"},
            {"o sută douăsprezece mii", "112000"},
            {"o sută douăsprezece de mii", "112000"},
            {"o sută una mii", "101000"},
            {"o sută una de mii", "101000"},
            {"douăzeci și una de mii", "21000"},
            {"un milion", "1000000"},
            {"două milioane", "2000000"},
            {"douăzeci de milioane", "20000000"},
            {"nouă milioane nouă sute treizeci și două de mii două sute douăzeci și doi", "9932222"},
            // Digits, grouped by dots or spaces (no-break ones too), and mixtures with words.
            {"9932222", "9932222"},
            {"9.932.222", "9932222"},
            {"9 932 222", "9932222"},
            {"9\u00A0932\u00A0222", "9932222"},
            {"9\u202F932\u202F222", "9932222"},
            {"9 milioane 932 de mii 222", "9932222"},
            {"21 de mii", "21000"},
            {"21 mii", "21000"},
            {"1 milion", "1000000"},
            {"1 mie", "1000"},
            {"2 sute", "200"},
            {"1 sută", "100"},
            {"1 milion 234 de mii 567", "1234567"},
            {"4 milioane 896.474", "4896474"},
            {"un milion 234 567", "1234567"},
            {"o sută 5", "105"},
            {"o sută 20", "120"},
            {"două sute 99", "299"},
            // Case and diacritics do not matter.
            {"DOUAZECI SI UNU", "21"},
            {"Douăzeci Şi Unu", "21"},
            {"ȘAPTESPREZECE", "17"},
            // The same value twice is still that value.
            {"21 21", "21"},
            {"douăzeci și unu 21", "21"},
            // Another value, or none.
            {"21 sau 22", std::nullopt},
            {"zece nouă", std::nullopt},
            {"douăzeci și unu douăzeci și doi", std::nullopt},
            {"douăzeci trei", std::nullopt},
            {"două mii trei mii", std::nullopt},
            {"o mie 2021", std::nullopt},
            {"o sută 250", std::nullopt},
            // No Romanian number: a scale its count cannot take.
            {"una sută", std::nullopt},
            {"unu mie", std::nullopt},
            {"doi mie", std::nullopt},
            {"1 mii", std::nullopt},
            {"o mie mii", std::nullopt},
            {"5 una sută", std::nullopt},
            // Not a whole number: a decimal or a number below zero is refused, never rounded.
            {"5,5", std::nullopt},
            {"5.5", std::nullopt},
            {"cinci virgulă cinci", std::nullopt},
            {"cinci și jumătate", std::nullopt},
            {"minus 5", std::nullopt},
            {"minus cinci", std::nullopt},
            {"-5", std::nullopt},
            {"e -5", std::nullopt},
            {"5 minus", "5"},
            {"5-6", std::nullopt},
            {"21,5", std::nullopt},
            {"9 932 22", std::nullopt},
            {"e un număr", std::nullopt},
            {"o casă", std::nullopt},
            {"", std::nullopt},
            {"al cincilea", std::nullopt},
            {"99999999999999999999", std::nullopt},
        });
}

TEST(NumeralReader, NumereIsNeverAPartOfTheText) {
    // "210" contains "21" and "treisprezece" contains "trei", yet they name other values.
    expectReadings(CategoryKeys::numere, {{"210", "210"}, {"treisprezece", "13"}, {"trei sute", "300"}});
    // These two name the wrong answers outright. A reader that looked for the expected form
    // somewhere inside the text would accept both of them.
    EXPECT_NE(CategoryReader::heard(CategoryKeys::numere, "210"), "21");
    EXPECT_NE(CategoryReader::heard(CategoryKeys::numere, "treisprezece"), "3");
}

// Number words and digits are turned into a Roman numeral, and a numeral already written as one is
// taken only in capitals. That keeps common words apart from numerals: the "vi" of "vi se pare" is
// not 6, and "mii" is the word for thousands while "MII" is 1000 + 2 = 1002. Loosening the case
// rule would make ordinary sentences name a second value and so be refused.
TEST(NumeralReader, Romane) {
    // The upper end is 3999, written MMM + CM + XC + IX. A numeral must also be in its canonical
    // form: LXXXXII adds up to 50 + 40 + 2 = 92, yet only XCII is accepted for 92. The same value
    // given twice, as a numeral and in words, still counts as one.
    expectReadings(CategoryKeys::romane, {
                                             {"nouăzeci și doi", "XCII"},
                                             {"92", "XCII"},
                                             {"XCII", "XCII"},
                                             {"vi se pare că e nouăzeci și doi", "XCII"},
                                             {"xcii", std::nullopt},
                                             {"e XcIi", std::nullopt},
                                             {"trei mii nouă sute nouăzeci și nouă", "MMMCMXCIX"},
                                             {"MMMCMXCIX", "MMMCMXCIX"},
                                             {"unu", "I"},
                                             {"MII", "MII"},
                                             {"două mii", "MM"},
                                             {"XCII nouăzeci și doi", "XCII"},
                                             // Outside 1 to 3999, or not canonical.
                                             {"zero", std::nullopt},
                                             {"patru mii", std::nullopt},
                                             {"LXXXXII", std::nullopt},
                                             {"IIII", std::nullopt},
                                             {"XCII XCIII", std::nullopt},
                                             {"îi", std::nullopt},
                                         });
    // A written numeral reads as a number only here.
    EXPECT_EQ(CategoryReader::heard(CategoryKeys::numere, "XCII"), std::nullopt);
}

// Only the last word carries the ordinal ending, and the words before it are read as a cardinal:
// "al treizeci de mii douăzeci și șaptelea" is 30 × 1000 + 27, so "al 30027-lea". The gender is
// part of the written form, which makes "al 2-lea" and "a 2-a" different answers. The first has
// its own words, so "al 1-lea" comes back as "primul".
TEST(NumeralReader, Ordinale) {
    // With diacritics ignored, "doua" and "două" are the same word, so "doua" alone could be the
    // cardinal and needs its "a" in front. "treia" is no cardinal and stands alone. "a două" reads
    // as "a 2-a" for the same reason, while "a două mii" ends in a plain cardinal and names
    // nothing. Roman numerals count here too, as in "al XX-lea", and the round thousand, hundred
    // and million may drop their "o" or "un".
    expectReadings(CategoryKeys::ordinale,
                   {
                       {"primul", "primul"},
                       {"întâiul", "primul"},
                       {"al doilea", "al 2-lea"},
                       {"al patrulea", "al 4-lea"},
                       {"al șaselea", "al 6-lea"},
                       {"al optulea", "al 8-lea"},
                       {"al nouălea", "al 9-lea"},
                       {"al zecelea", "al 10-lea"},
                       {"al unsprezecelea", "al 11-lea"},
                       {"al douăsprezecelea", "al 12-lea"},
                       {"al douăzecilea", "al 20-lea"},
                       {"al douăzecelea", "al 20-lea"},
                       {"al douăzeci și unulea", "al 21-lea"},
                       {"al douăzeci și optulea", "al 28-lea"},
                       {"al o sutălea", "al 100-lea"},
                       {"al o sută optulea", "al 108-lea"},
                       {"al două sutelea", "al 200-lea"},
                       {"al o miilea", "al 1000-lea"},
                       {"al o mielea", "al 1000-lea"},
                       {"al o mie douăzecilea", "al 1020-lea"},
                       {"al două miilea", "al 2000-lea"},
                       {"al douăzeci de miilea", "al 20000-lea"},
                       {"al douăzeci miilea", "al 20000-lea"},
                       {"al douăzeci și una de miilea", "al 21000-lea"},
                       {"al douăzeci și una miilea", "al 21000-lea"},
                       {"al treizeci de mii douăzeci și șaptelea", "al 30027-lea"},
                       {"al o sută douăsprezece miilea", "al 112000-lea"},
                       {"al nouăzeci și nouă de mii nouă sute nouăzeci și nouălea", "al 99999-lea"},
                       {"al două milioanelea", "al 2000000-lea"},
                       {"AL DOUAZECI SI OPTULEA", "al 28-lea"},
                       // With digits.
                       {"al 2-lea", "al 2-lea"},
                       {"al 2lea", "al 2-lea"},
                       {"al 36.482-lea", "al 36482-lea"},
                       {"al 36 482-lea", "al 36482-lea"},
                       {"al 36482-lea", "al 36482-lea"},
                       {"al 21000-lea", "al 21000-lea"},
                       {"al 1-lea", "primul"},
                       {"al II-lea", "al 2-lea"},
                       {"al XX-lea", "al 20-lea"},
                       {"AL II-LEA", "al 2-lea"},
                       {"primu", "primul"},
                       {"al miilea", "al 1000-lea"},
                       {"al sutălea", "al 100-lea"},
                       {"al milionulea", "al 1000000-lea"},
                       {"al un milionulea", "al 1000000-lea"},
                       {"al nouă milioane nouă sute nouăzeci și nouă de mii nouă sute nouăzeci și nouălea",
                        "al 9999999-lea"},
                       // The feminine, with its "a" where the last word is also a cardinal's.
                       {"prima", "prima"},
                       {"întâia", "prima"},
                       {"a doua", "a 2-a"},
                       {"a treia", "a 3-a"},
                       {"treia", "a 3-a"},
                       {"a patra", "a 4-a"},
                       {"a cincea", "a 5-a"},
                       {"a opta", "a 8-a"},
                       {"a noua", "a 9-a"},
                       {"a zecea", "a 10-a"},
                       {"a unsprezecea", "a 11-a"},
                       {"a douăsprezecea", "a 12-a"},
                       {"a douăzecea", "a 20-a"},
                       {"a douăzeci și una", "a 21-a"},
                       {"a douăzeci și doua", "a 22-a"},
                       {"a o suta", "a 100-a"},
                       {"a suta", "a 100-a"},
                       {"a două suta", "a 200-a"},
                       {"a o sută opta", "a 108-a"},
                       {"a o mia", "a 1000-a"},
                       {"a mia", "a 1000-a"},
                       {"a două mia", "a 2000-a"},
                       {"a douăzeci de mia", "a 20000-a"},
                       {"a milioana", "a 1000000-a"},
                       {"a două milioana", "a 2000000-a"},
                       {"A DOUA", "a 2-a"},
                       {"a 2-a", "a 2-a"},
                       {"a 2a", "a 2-a"},
                       {"a II-a", "a 2-a"},
                       {"a 1000-a", "a 1000-a"},
                       {"e a doua oară", "a 2-a"},
                       {"doua", std::nullopt},
                       {"a două", "a 2-a"},
                       {"a două mii", std::nullopt},
                       {"a 2 a", std::nullopt},
                       {"a doua a treia", std::nullopt},
                       {"al doilea a doua", std::nullopt},
                       // A bare cardinal is not an ordinal, and 0 has none.
                       {"cinci", std::nullopt},
                       {"5", std::nullopt},
                       {"al cinci", std::nullopt},
                       {"al douăzeci și unu", std::nullopt},
                       {"al 0-lea", std::nullopt},
                       {"zero", std::nullopt},
                       {"al doilea al treilea", std::nullopt},
                       {"al doilea și 3", std::nullopt},
                   });
}

// A time is an hour with optional minutes, and an hour alone means minute 0. The "și" is
// ambiguous, because it joins tens to units as well as hours to minutes: "ora douăzeci și trei" is
// 23:00, but "ora douăzeci și trei minute" is 20:03. If the only number belongs to "minute", as in
// "ora zece minute", no hour is left and the text names nothing.
TEST(NumeralReader, Ore) {
    // "fără" takes minutes off the hour and may pass midnight: zero less a quarter is 0 - 15 =
    // -15, and with 1440 added that is 1425 minutes, or 23:45. The part of the day is settled on
    // the hour as said: ten in the evening is 22:00, and less a quarter it is 21:45. Night lies on
    // both sides of midnight, so with "noaptea" 10 is 22:00, 12 is 00:00 and 2 stays 02:00. Hour
    // 24 and minute 60 are out of range.
    expectReadings(CategoryKeys::ore, {
                                          {"10:09", "10:09"},
                                          {"ora 10:09", "10:09"},
                                          {"ora zece și nouă minute", "10:09"},
                                          {"ora 10 și 9 minute", "10:09"},
                                          {"zece și nouă minute", "10:09"},
                                          {"ora zece și nouă", "10:09"},
                                          {"ora 10.09", "10:09"},
                                          {"ora 10", "10:00"},
                                          {"zece", "10:00"},
                                          {"10", "10:00"},
                                          {"răspunsul este ora zece", "10:00"},
                                          {"ora unu", "01:00"},
                                          {"ora una", "01:00"},
                                          {"ora zero", "00:00"},
                                          {"00:00", "00:00"},
                                          {"ora douăzeci și unu", "21:00"},
                                          {"ora 21", "21:00"},
                                          {"ora douăzeci și unu și unsprezece minute", "21:11"},
                                          {"ora două și douăzeci și unu de minute", "02:21"},
                                          {"ora paisprezece și nouăsprezece minute", "14:19"},
                                          {"ora douăsprezece și treizeci și două de minute", "12:32"},
                                          {"ora unu și un minut", "01:01"},
                                          {"ora douăzeci și un minut", "20:01"},
                                          // A trailing "minute" makes the last number the minutes.
                                          {"ora douăzeci și nouă minute", "20:09"},
                                          {"ora douăzeci și trei minute", "20:03"},
                                          {"ora douăzeci și două de minute", "20:02"},
                                          {"ora douăzeci și trei", "23:00"},
                                          // The older mixed forms.
                                          {"ora unu:7 minute", "01:07"},
                                          {"ora 14:18 minute", "14:18"},
                                          {"ora 0:2 minute", "00:02"},
                                          {"ora 12:32 de minute", "12:32"},
                                          {"ora 2 și 21 de minute", "02:21"},
                                          {"ora 14:19 de minute", "14:19"},
                                          // Halves and quarters, and minutes before the hour.
                                          {"ora zece și jumătate", "10:30"},
                                          {"ora zece și un sfert", "10:15"},
                                          {"ora zece fără un sfert", "09:45"},
                                          {"ora zece fără cinci", "09:55"},
                                          {"ora zece fără zece minute", "09:50"},
                                          {"ora zero fără un sfert", "23:45"},
                                          // Digits as recognisers write them.
                                          {"10h09", "10:09"},
                                          {"10h", "10:00"},
                                          {"ora 22 05", "22:05"},
                                          {"ora 22 05 minute", "22:05"},
                                          // The part of the day: an hour on the dial is read in it, an
                                          // hour of another part is none.
                                          {"ora zece seara", "22:00"},
                                          {"ora 2 după-amiaza", "14:00"},
                                          {"ora 2 după-amiază", "14:00"},
                                          {"ora două după amiaza", "14:00"},
                                          {"ora 3 după-masa", "15:00"},
                                          {"douăsprezece noaptea", "00:00"},
                                          {"douăsprezece și jumătate noaptea", "00:30"},
                                          {"ora 2 noaptea", "02:00"},
                                          {"ora 10 noaptea", "22:00"},
                                          {"ora zece dimineața", "10:00"},
                                          {"ora 12 după-amiaza", "12:00"},
                                          {"ora 22 seara", "22:00"},
                                          {"ora zece fără un sfert seara", "21:45"},
                                          {"seara la ora zece", "22:00"},
                                          {"ora zece și cinci minute seara", "22:05"},
                                          {"ora 22 dimineața", std::nullopt},
                                          {"ora 12 dimineața", std::nullopt},
                                          {"ora zero seara", std::nullopt},
                                          {"ora 10 dimineața sau seara", std::nullopt},
                                          // Less than the whole time, another value, or out of range.
                                          {"ora 10 sau 11", std::nullopt},
                                          {"ora 10:09 și 5", std::nullopt},
                                          {"ora 24", std::nullopt},
                                          {"ora 10:60", std::nullopt},
                                          {"ora zece și șaizeci de minute", std::nullopt},
                                          {"ora zece fără șaizeci", std::nullopt},
                                          {"și un minut", std::nullopt},
                                          {"ora zece minute", std::nullopt},
                                          {"ora", std::nullopt},
                                      });
    // An hour without its minutes is a complete time of its own, so leaving out "și nouă minute"
    // must not pass as 10:09.
    EXPECT_NE(CategoryReader::heard(CategoryKeys::ore, "ora 10"), "10:09");
}

// Day, month and year must all be there, and the result is padded to two digits, two digits and
// four. The month may be a name or a number, and the year may be spoken as a cardinal: "două mii
// douăzeci și unu" is 2000 + 21 = 2021. "întâi" and its longer forms stand for day 1.
TEST(NumeralReader, Date) {
    // In an all-digit date the two separators must be the same, so "2.10.1966" and "2/10/1966"
    // read but "2.10/1966" does not. Words that name nothing, such as "data e", are passed over. A
    // number left over is not: the 10 of "ora 10" after a full date makes the whole text name
    // nothing.
    expectReadings(CategoryKeys::date,
                   {
                       {"2 octombrie 1966", "02.10.1966"},
                       {"doi octombrie o mie nouă sute șaizeci și șase", "02.10.1966"},
                       {"două octombrie 1966", "02.10.1966"},
                       {"întâi mai 1990", "01.05.1990"},
                       {"1 mai 1990", "01.05.1990"},
                       {"unu mai 1990", "01.05.1990"},
                       {"22 iulie 1974", "22.07.1974"},
                       {"5 Martie 1999", "05.03.1999"},
                       {"5 MARTIE 1999", "05.03.1999"},
                       {"treizeci și unu decembrie două mii douăzeci și unu", "31.12.2021"},
                       {"2 octombrie anul 1966", "02.10.1966"},
                       {"data e 2 Octombrie 1966", "02.10.1966"},
                       {"2.10.1966", "02.10.1966"},
                       {"02.10.1966", "02.10.1966"},
                       {"2/10/1966", "02.10.1966"},
                       {"2-10-1966", "02.10.1966"},
                       {"2 / 10 / 1966", "02.10.1966"},
                       {"1 mai, 2024", "01.05.2024"},
                       {"1-ul mai 1990", "01.05.1990"},
                       {"1ul mai 1990", "01.05.1990"},
                       {"întâiul mai 1990", "01.05.1990"},
                       {"întâi februarie o mie nouă sute patruzeci și șapte", "01.02.1947"},
                       {"15.06.1984", "15.06.1984"},
                       // A date needs its year; mixed separators, impossible days or months name none.
                       {"2 octombrie", std::nullopt},
                       {"doi octombrie", std::nullopt},
                       {"octombrie 1966", std::nullopt},
                       {"2.10/1966", std::nullopt},
                       {"32 octombrie 1966", std::nullopt},
                       {"0 octombrie 1966", std::nullopt},
                       {"2.13.1966", std::nullopt},
                       {"2 octombrie 1966 sau 3 octombrie 1966", std::nullopt},
                       {"2 octombrie 1966 ora 10", std::nullopt},
                   });
}

// The result is a sum in lei with two digits of bani, whichever of the two was named: "Cinci bani"
// is "0,05 lei" and "37" alone is "37,00 lei". A number straight after the lei counts as bani even
// without the word, so "5 lei 50" is 5,50. Two bare numbers, as in "37 și 16", stay undecided and
// give nothing.
TEST(NumeralReader, Bani) {
    // The digits after a dot decide what it means: "5.50" and "5.5" are 5 lei and 50 bani, while
    // three digits make a group, so "5.500" is 5500 lei. One digit after the comma is tenths,
    // which turns "482,5" into 482,50. A space after the comma makes a list, and "482, 16 lei" is
    // refused. Bani above 99 are refused and not carried over: 160 bani do not become 1,60.
    expectReadings(CategoryKeys::bani,
                   {
                       {"482 de lei și 16 bani", "482,16 lei"},
                       {"482,16 lei", "482,16 lei"},
                       {"482,16 RON", "482,16 lei"},
                       {"482,16", "482,16 lei"},
                       {"482,5 lei", "482,50 lei"},
                       {"1.482,16 lei", "1482,16 lei"},
                       {"482 RON și 16 bani", "482,16 lei"},
                       {"482 de RON și 16 de bani", "482,16 lei"},
                       {"un leu și un ban", "1,01 lei"},
                       {"doi lei și un ban", "2,01 lei"},
                       {"Treizeci și șapte de lei", "37,00 lei"},
                       {"O sută doisprezece lei și cinci bani", "112,05 lei"},
                       {"Zero lei", "0,00 lei"},
                       {"Cinci bani", "0,05 lei"},
                       {"douăzeci și unu de bani", "0,21 lei"},
                       {"un ron și 25 de bani", "1,25 lei"},
                       {"Un RON", "1,00 lei"},
                       {"patru sute optzeci și doi de lei și șaisprezece bani", "482,16 lei"},
                       {"37 de lei", "37,00 lei"},
                       {"37", "37,00 lei"},
                       {"treizeci și șapte", "37,00 lei"},
                       {"37 de lei și 16", "37,16 lei"},
                       {"37 și 16 bani", "37,16 lei"},
                       {"cinci lei cinci bani", "5,05 lei"},
                       {"0,05 RON", "0,05 lei"},
                       {"cinci lei cincizeci", "5,50 lei"},
                       {"5 lei 50", "5,50 lei"},
                       {"un leu cincizeci", "1,50 lei"},
                       {"5.50 lei", "5,50 lei"},
                       {"5.5 lei", "5,50 lei"},
                       {"5.500 lei", "5500,00 lei"},
                       {"un leu și jumătate", "1,50 lei"},
                       {"2 lei jumătate", "2,50 lei"},
                       {"74,00 lei", "74,00 lei"},
                       // Another currency is another quantity, wherever it is named.
                       {"5 euro", std::nullopt},
                       {"5 dolari", std::nullopt},
                       {"5 €", std::nullopt},
                       {"5$", std::nullopt},
                       {"5 lei sau 5 euro", std::nullopt},
                       {"5 lei adică un euro", std::nullopt},
                       {"2 lei 3 lei", std::nullopt},
                       {"minus 5 lei", std::nullopt},
                       // Bani above 99, two sums, or a list.
                       {"482 de lei și 160 de bani", std::nullopt},
                       {"160 de bani", std::nullopt},
                       {"37 și 16", std::nullopt},
                       {"37 16 bani", std::nullopt},
                       {"5 bani și 3 lei", std::nullopt},
                       {"482, 16 lei", std::nullopt},
                       {"37 de lei sau 38 de lei", std::nullopt},
                       {"un leu", "1,00 lei"},
                       {"e un preț", std::nullopt},
                   });
}

// The count is the numerator and the noun gives the denominator, so "trei noimi" is 3 over 9. The
// fraction is kept as said and not reduced: 3/9 does not become 1/3, nor 20/100 become 1/5. An
// answer is therefore matched by its form and not by its value.
TEST(NumeralReader, Fractii) {
    // "jumătate" can stand without a count and is 1/2, but a plural such as "noimi" needs one.
    // "supra" and "pe" join two plain numbers as a slash does. A zero denominator, a bare number,
    // and two different fractions in one text all give nothing.
    expectReadings(CategoryKeys::fractii, {
                                              {"trei noimi", "3/9"},
                                              {"3 noimi", "3/9"},
                                              {"3/9", "3/9"},
                                              {"3 / 9", "3/9"},
                                              {"o doime", "1/2"},
                                              {"jumătate", "1/2"},
                                              {"o jumătate", "1/2"},
                                              {"un sfert", "1/4"},
                                              {"trei sferturi", "3/4"},
                                              {"o pătrime", "1/4"},
                                              {"O PATRIME", "1/4"},
                                              {"două treimi", "2/3"},
                                              {"doi treimi", "2/3"},
                                              {"cinci șesimi", "5/6"},
                                              {"șase șeptimi", "6/7"},
                                              {"o optime", "1/8"},
                                              {"cincisprezece șaisprezecimi", "15/16"},
                                              {"O zecime", "1/10"},
                                              {"o unsprezecime", "1/11"},
                                              {"trei douăzecimi", "3/20"},
                                              {"o sutime", "1/100"},
                                              {"douăzeci de sutimi", "20/100"},
                                              {"o miime", "1/1000"},
                                              {"trei supra nouă", "3/9"},
                                              {"trei pe nouă", "3/9"},
                                              // A bare number is not a fraction.
                                              {"trei", std::nullopt},
                                              {"noimi", std::nullopt},
                                              {"3/0", std::nullopt},
                                              {"trei noimi sau două noimi", std::nullopt},
                                              {"o crimă", std::nullopt},
                                          });
}

// Input that makes no sense must come back as nothing, whichever category is asked. The loop takes
// its keys from Categories::all(), so a category added there is put through the same bytes without
// a change here.
TEST(NumeralReader, UnknownCategoriesAndOddBytesNameNothing) {
    EXPECT_EQ(CategoryReader::heard("Necunoscut", "21"), std::nullopt);
    EXPECT_EQ(CategoryReader::heard("numere", "21"), std::nullopt);  // keys are compared exactly
    EXPECT_EQ(CategoryReader::heard("", "21"), std::nullopt);
    for (const Category& known : Categories::all()) {
        const std::string_view category = known.key;
        EXPECT_EQ(CategoryReader::heard(category, "\xff\xfe\x80 \xc3"), std::nullopt) << category;
        // The length is given by hand because a view made from the bare literal would stop at the
        // first zero byte and test an empty text.
        EXPECT_EQ(CategoryReader::heard(category, std::string_view("\0\0", 2)), std::nullopt) << category;
    }
    // Bytes that are not UTF-8 make a word unknown; they do not part it.
    EXPECT_EQ(CategoryReader::heard(CategoryKeys::numere,
                                    "tr\xff"
                                    "ei"),
              std::nullopt);
    // Set apart by spaces, the stray bytes are words of their own that name nothing, so 21 is
    // still found. Inside a word, as in the case above, they spoil that word.
    EXPECT_EQ(CategoryReader::heard(CategoryKeys::numere, "\xff 21 \xc3"), "21");
}

// Recognisers confuse "doi" and "două": a form of the other gender still names its value, but not as
// Romanian says it, so that the activity can show the right one.
TEST(NumeralReader, AFormOfTheOtherGenderNamesItsValueButDoesNotAgree) {
    struct Case {
        std::string_view category;
        std::string_view text;
        std::string written;
        // True only if all the numerals in the text have the gender their noun asks for. The value
        // is expected either way.
        bool agrees;
    };
    // Each numeral is judged against what it counts. In "doi sute doi lei" the second "doi" fits
    // "lei", but "sute" is feminine and wants "două", so the text still gives 202,00 with agrees
    // false. In "două milioane doi" both are right, since the final 2 counts nothing and takes the
    // masculine. Hour one may be "unu" or "una", while hours 2 and 12 need the feminine. One wrong
    // form is enough: "doi două" is 2 without agreement.
    for (const Case& c : std::initializer_list<Case>{
             {CategoryKeys::bani, "două lei", "2,00 lei", false},
             {CategoryKeys::bani, "doi lei", "2,00 lei", true},
             {CategoryKeys::bani, "douăzeci și două de lei", "22,00 lei", false},
             {CategoryKeys::bani, "două sute doi lei", "202,00 lei", true},
             {CategoryKeys::bani, "doi sute doi lei", "202,00 lei", false},
             {CategoryKeys::bani, "un leu și două bani", "1,02 lei", false},
             {CategoryKeys::bani, "2 lei", "2,00 lei", true},
             {CategoryKeys::fractii, "doi treimi", "2/3", false},
             {CategoryKeys::fractii, "două treimi", "2/3", true},
             {CategoryKeys::fractii, "doisprezece șaisprezecimi", "12/16", false},
             {CategoryKeys::fractii, "douăsprezece șaisprezecimi", "12/16", true},
             {CategoryKeys::fractii, "un sfert", "1/4", true},
             {CategoryKeys::date, "două martie 2000", "02.03.2000", false},
             {CategoryKeys::date, "doi martie 2000", "02.03.2000", true},
             {CategoryKeys::date, "doi martie două mii două", "02.03.2002", false},
             {CategoryKeys::date, "douăzeci și doi martie două mii doi", "22.03.2002", true},
             {CategoryKeys::date, "întâi martie 2000", "01.03.2000", true},
             {CategoryKeys::numere, "două", "2", false},
             {CategoryKeys::numere, "doi", "2", true},
             {CategoryKeys::numere, "doi mii", "2000", false},
             {CategoryKeys::numere, "două mii", "2000", true},
             {CategoryKeys::numere, "douăzeci și unu de mii", "21000", false},
             {CategoryKeys::numere, "douăzeci și una de mii", "21000", true},
             {CategoryKeys::numere, "o sută unu mii", "101000", false},
             {CategoryKeys::numere, "doisprezece mii", "12000", false},
             {CategoryKeys::numere, "două milioane doi", "2000002", true},
             {CategoryKeys::numere, "doi doi", "2", true},
             {CategoryKeys::numere, "doi două", "2", false},
             {CategoryKeys::romane, "două", "II", false},
             {CategoryKeys::ore, "ora doi", "02:00", false},
             {CategoryKeys::ore, "ora două", "02:00", true},
             {CategoryKeys::ore, "ora unu", "01:00", true},
             {CategoryKeys::ore, "ora una", "01:00", true},
             {CategoryKeys::ore, "ora doisprezece", "12:00", false},
             {CategoryKeys::ore, "ora două și doi minute", "02:02", false},
             {CategoryKeys::ore, "ora două și două minute", "02:02", true},
             {CategoryKeys::ore, "ora două și douăzeci și unu de minute", "02:21", true},
             {CategoryKeys::ordinale, "a doilea", "al 2-lea", false},
             {CategoryKeys::ordinale, "al doua", "a 2-a", false},
             {CategoryKeys::ordinale, "al doilea", "al 2-lea", true},
             {CategoryKeys::ordinale, "a doua", "a 2-a", true},
             {CategoryKeys::ordinale, "al prima", "prima", false},
             {CategoryKeys::ordinale, "al doi miilea", "al 2000-lea", false},
             {CategoryKeys::ordinale, "al două miilea", "al 2000-lea", true},
         }) {
        // This calls read and not heard, because heard gives the written form alone and would hide
        // the flag.
        const std::optional<NumeralHeard> heard = CategoryReader::read(c.category, c.text);
        // This has to be an ASSERT: the lines below dereference the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(heard.has_value()) << c.category << ": \"" << c.text << '"';
        EXPECT_EQ(heard->written, c.written) << c.category << ": \"" << c.text << '"';
        EXPECT_EQ(heard->agrees, c.agrees) << c.category << ": \"" << c.text << '"';
    }
}

// ---- The converter's and the generator's texts read back -------------------------------------------------

void expectCardinalReadsBack(int32_t n) {
    // Both genders must lead to the same digits, as "doi" and "două" both give 2. Only the value
    // is compared, since this category expects the masculine and the feminine of 2 would not
    // agree.
    for (const Gender gender : {Gender::Masculine, Gender::Feminine}) {
        // If the converter has no words for n, the text is empty. An empty text reads as nothing,
        // so the comparison below fails and does not pass unnoticed.
        const std::string words = RomanianNumberWords::cardinal(n, gender).value_or(std::string());
        // A failed ASSERT leaves only this helper. The loop that called it goes on, so the numbers
        // after a bad one are still tried.
        ASSERT_EQ(CategoryReader::heard(CategoryKeys::numere, words), std::to_string(n)) << words;
    }
}

// Small numbers are tried without gaps, because that is where the irregular words and the first
// thousands lie. Above 20000 a sample keeps the run short.
TEST(NumeralReader, EveryCardinalOfTheConverterReadsBack) {
    for (int32_t n = 0; n <= 20'000; ++n) expectCardinalReadsBack(n);
    // 997 shares no factor with 1000, so the last three digits change at each step and do not
    // repeat for 1000 steps: 20001, 20998, 21995 and so on. A step of 1000 would try the same
    // ending again and again.
    for (int32_t n = 20'001; n <= RomanianNumberWords::kMaxCardinal; n += 997) expectCardinalReadsBack(n);
    // The stride may jump over the largest number, so the upper limit is tried by itself.
    expectCardinalReadsBack(RomanianNumberWords::kMaxCardinal);
}

void expectOrdinalReadsBack(int32_t n) {
    // Unlike cardinals, the two genders have different written forms, "al 2-lea" and "a 2-a", so
    // words and digits are both made anew for each gender.
    for (const Gender gender : {Gender::Masculine, Gender::Feminine}) {
        const std::string words = RomanianNumberWords::ordinal(n, gender).value_or(std::string());
        // The converter's own digit form is the expected value. For 1 the reader gives "primul" or
        // "prima", so the converter has to give those words here as well.
        const std::string digits = RomanianNumberWords::ordinalDigits(n, gender).value_or(std::string());
        const std::optional<NumeralHeard> heard = CategoryReader::read(CategoryKeys::ordinale, words);
        ASSERT_TRUE(heard.has_value()) << words;
        ASSERT_EQ(heard->written, digits) << words;
        // Here agreement is checked too, because each gender's words come with their own article
        // and should be right as they stand.
        ASSERT_TRUE(heard->agrees) << words;
        // The written form must read as itself, since a recogniser may return digits in place of
        // words.
        ASSERT_EQ(CategoryReader::heard(CategoryKeys::ordinale, digits), digits) << digits;
    }
}

TEST(NumeralReader, EveryOrdinalOfTheConverterReadsBackInBothGenders) {
    // Counting starts at 1 because zero has no ordinal: "al 0-lea" reads as nothing.
    for (int32_t n = 1; n <= 20'000; ++n) expectOrdinalReadsBack(n);
    for (int32_t n = 20'001; n <= RomanianNumberWords::kMaxOrdinal; n += 997) expectOrdinalReadsBack(n);
    // The stride misses the round million: 982 steps from 20001 reach 999055 and the next lands on
    // 1000052. The million has its own ordinal word, so it is tried by name.
    expectOrdinalReadsBack(1'000'000);
    expectOrdinalReadsBack(RomanianNumberWords::kMaxOrdinal);
}

// An item's words and its spoken form both read as its written form, in agreement, so the speaking activity
// accepts them without a correction.
void expectItemReadsBack(std::string_view category, const ExerciseItem& item) {
    // Words and spoken form may differ for one item, and a learner may say either, so both have to
    // lead to the same written form.
    for (const std::string& said : {item.words, item.spoken}) {
        const std::optional<NumeralHeard> heard = CategoryReader::read(category, said);
        // Stops before the dereferences below. The text is printed, which is enough to try the
        // failing phrase by hand in one of the tables above.
        ASSERT_TRUE(heard.has_value()) << said;
        ASSERT_EQ(heard->written, item.written) << said;
        ASSERT_TRUE(heard->agrees) << said;
    }
    // The written form is only read for its value; agreement is asked of the two spoken texts
    // alone.
    ASSERT_EQ(CategoryReader::heard(category, item.written), item.written) << item.written;
}

// Goes through the builders category by category, in full where the set is small and by a spread
// of values where it is not. The tables above hold phrases picked by hand; this test ties the
// reader to the texts the builders really produce, so a change of wording in a builder fails here
// until the reader knows it.
TEST(NumeralReader, EveryKindOfGeneratedItemReadsBack) {
    // Starts at 1 because there is no numeral for zero, and runs to the converter's own limit so
    // that the two stay in step.
    for (int32_t n = 1; n <= RomanianNumberWords::kMaxRoman; ++n) {
        expectItemReadsBack(CategoryKeys::romane, ItemBuilders::romanItem(n));
    }
    // All 24 × 60 = 1440 minutes of the day, each in the default saying and in the colloquial one.
    // This is where a clash between "și" as part of the hour and "și" before the minutes would
    // show, for instance between 20:03 and 23:00.
    for (int32_t hour = 0; hour < 24; ++hour) {
        for (int32_t minute = 0; minute < 60; ++minute) {
            expectItemReadsBack(CategoryKeys::ore, ItemBuilders::hourItem(hour, minute));
            expectItemReadsBack(CategoryKeys::ore,
                                ItemBuilders::hourItem(hour, minute, ClockSaying::Colloquial));
        }
    }
    // The converter's ordinals are already covered in both genders by the test before. What is
    // added here is the feminine item as a whole, with its words, spoken form and written form.
    for (int32_t n = 1; n <= 100; ++n) {
        expectItemReadsBack(CategoryKeys::ordinale, ItemBuilders::ordinalItem(n, Gender::Feminine));
    }
    // Values where the words are easy to get wrong: 2 and 12 change with gender, 21000 needs "una"
    // and "de" before "mii", and 101000 needs "una" without the "de". 1000001 has an empty
    // thousands part between its millions and its last digit, and 9999999 fills all the parts.
    for (int32_t n : {0, 2, 12, 21, 1000, 2002, 21'000, 101'000, 1'000'001, 9'999'999}) {
        expectItemReadsBack(CategoryKeys::numere, ItemBuilders::wholeNumberItem(n, Difficulty::Hard));
    }
    for (int32_t month = 1; month <= 12; ++month) {
        // Each month gets 31 days whatever its real length, so 31 February is built too and has to
        // read back. A reader that checked the length of the month would fail here.
        for (int32_t day = 1; day <= 31; ++day) {
            // The product and the remainder are worked out before the sum, so the years run from
            // 1920 to 2021 and vary with day and month. For 31 December, 31 × 12 = 372, 372 % 102
            // = 66, and the year is 1986.
            expectItemReadsBack(CategoryKeys::date,
                                ItemBuilders::dateItem(day, month, 1920 + day * month % 102));
        }
    }
    for (int32_t lei = 0; lei <= 999; ++lei) {
        // The start moves with the lei, so that seven sums in a row cover all the bani from 0 to
        // 99 between them. For 9 lei, 9 % 7 = 2 gives 2, 9, 16 and so on up to 93. That is about
        // 14 items for each amount of lei in place of 100.
        for (int32_t bani = lei % 7; bani <= 99; bani += 7) {
            expectItemReadsBack(CategoryKeys::bani, ItemBuilders::moneyItem(lei, bani));
        }
    }
    for (int32_t index = 0; index < 10; ++index) {
        // The builder takes the index of a denominator and not the denominator itself, so the
        // bound has to be looked up. Stopping below it leaves proper fractions only: for a
        // denominator of 4 the numerators are 1, 2 and 3.
        for (int32_t numerator = 1; numerator < ItemBuilders::fractionDenominator(index); ++numerator) {
            expectItemReadsBack(CategoryKeys::fractii, ItemBuilders::fractionItem(index, numerator));
        }
    }
}

// What a learner says of a count, with its agreement: the value, the noun, and whether the numeral agrees
// with the noun and takes "de" as it should.
struct HeardCount {
    // The view points at a string literal in the table, which lasts for the whole program, so
    // nothing is copied.
    std::string_view text;
    std::optional<std::string> written;
    // Right by default, so a row says false only for a mistake. In a row that expects no value it
    // has no effect.
    bool agrees = true;
};

void expectAgreements(std::string_view category, std::initializer_list<HeardCount> cases) {
    for (const HeardCount& heard : cases) {
        const std::optional<NumeralHeard> read = CategoryReader::read(category, heard.text);
        // Makes sure that both optionals are filled or both are empty, which the dereferences
        // below rely on. Being an ASSERT, it also ends the table at the first row that breaks
        // this.
        ASSERT_EQ(read.has_value(), heard.written.has_value()) << heard.text;
        // Nothing was read and nothing was expected, so there is no form or agreement to compare.
        if (!read) continue;
        EXPECT_EQ(read->written, *heard.written) << heard.text;
        EXPECT_EQ(read->agrees, heard.agrees) << heard.text;
    }
}

// The written form is the correct one even if the learner's words were not: "douăsprezece de
// cărți" gives "12 cărți" and "un elevi" gives "1 elev", both with agrees false. The noun belongs
// to the answer, so the same count of another noun is another item, and a count with no known noun
// names none.
TEST(NumeralReader, NumarareNamesTheCountAndTheNounAndHoldsThemToAgreement) {
    // "de" depends on the last two digits of the count: it is needed when they are 00 or from 20
    // to 99. So 21 takes it, 12 does not, 101 ends in 01 and gives "101 elevi", and 1000 ends in
    // 00 and gives "1000 de ouă". The rule holds for digits too, which is why "21 cărți" is
    // understood but does not agree. Gender is judged by the noun: "cărți" wants "una", "elevi"
    // wants "unu".
    expectAgreements(CategoryKeys::numarare,
                     {
                         {"douăzeci și una de cărți", "21 de cărți"},
                         {"21 de cărți", "21 de cărți"},
                         {"Douazeci si una de carti", "21 de cărți"},
                         {"sunt douăzeci și una de cărți pe masă", "21 de cărți"},
                         {"un elev", "1 elev"},
                         {"o carte", "1 carte"},
                         {"1 carte", "1 carte"},
                         {"o sută unu elevi", "101 elevi"},
                         {"o mie de ouă", "1000 de ouă"},
                         {"un milion de oameni", "1000000 de oameni"},
                         // The other gender, the "de" wrong, the other number of the noun: the value, not as
                         // Romanian says it.
                         {"douăzeci și unu de cărți", "21 de cărți", false},
                         {"douăzeci și una de caiete", "21 de caiete", false},
                         {"doi caiete", "2 caiete", false},
                         {"două elevi", "2 elevi", false},
                         {"un carte", "1 carte", false},
                         {"o elev", "1 elev", false},
                         {"unu elev", "1 elev", false},
                         {"21 cărți", "21 de cărți", false},
                         {"douăsprezece de cărți", "12 cărți", false},
                         {"doi elev", "2 elevi", false},
                         {"un elevi", "1 elev", false},
                         // Another noun is another item; no noun, or one not in the list, names none.
                         {"douăzeci și una de fete", "21 de fete"},
                         {"douăzeci și una", std::nullopt},
                         {"douăzeci și unu de pixuri", std::nullopt},
                         {"21 de cărți și 22 de cărți", std::nullopt},
                         {"zero elevi", std::nullopt},
                     });
}

// Here numbers are strung together and not added up. "zero șapte sute douăzeci și doi" is 0
// followed by 722, so "0722", and the groups after it are put on the end. Leading zeros carry
// meaning, as in "007", so the result has to stay text and cannot pass through an integer.
TEST(NumeralReader, TelefonTakesTheDigitsInAnyGroupingAsDigitsOrWords) {
    // The grouping heard is dropped and the written form gets its own: the ten digits starting
    // with 0722 come back as 4, 3 and 3, those starting with 021 as 3, 3 and 4. "zero șapte
    // douăzeci și doi 123 456" joins 0, 7, 22, 123 and 456 into the same "0722 123 456". With nine
    // or eleven digits the row is given without spaces, so it cannot equal the item that was
    // asked.
    expectReadings(
        CategoryKeys::telefon,
        {
            {"0722 123 456", "0722 123 456"},
            {"0722123456", "0722 123 456"},
            {"07 22 12 34 56", "0722 123 456"},
            {"0722-123-456", "0722 123 456"},
            {"0722.123.456", "0722 123 456"},
            {"zero șapte sute douăzeci și doi, o sută douăzeci și trei, patru sute cincizeci și șase",
             "0722 123 456"},
            {"zero șapte doi doi unu doi trei patru cinci șase", "0722 123 456"},
            {"zero șapte douăzeci și doi 123 456", "0722 123 456"},
            {"numărul meu este 0722 123 456", "0722 123 456"},
            {"021 312 4567", "021 312 4567"},
            {"zero douăzeci și unu, trei sute doisprezece, patru mii cinci sute șaizeci și șapte",
             "021 312 4567"},
            {"zero zero șapte", "007"},
            {"123 456", "123 456"},
            {"patru sute cincizeci și șase", "456"},
            // A digit less or more is another number.
            {"072 212 345", "072212345"},
            {"0722 123 4567", "07221234567"},
            {"", std::nullopt},
            {"niciun număr", std::nullopt},
        });
}

// The digits after the comma are kept as digits, since "doisprezece virgulă zero cinci" is 12,05
// and not 12,5. A dot is accepted and written as a comma, unlike in the whole numbers, where "3.5"
// would be refused. Each unit has one spelling in the result: a space before the percent sign, and
// the long minus before degrees even when a hyphen was heard.
TEST(NumeralReader, ZecimaleReadsTheCommaThePercentAndTheDegrees) {
    // The unit decides what agreement means. Degrees are counted, so 21 needs both "unu" and "de"
    // and 2 needs "două". A percentage is a number said alone, so 2 is "doi" and 20 takes no "de".
    // Leaving out the unit or the minus still gives a value, only a different one: "cinci grade"
    // is "5 °C" and cannot pass for five below zero. A comma with nothing after it gives nothing.
    expectAgreements(CategoryKeys::zecimale,
                     {
                         {"trei virgulă cinci", "3,5"},
                         {"3,5", "3,5"},
                         {"3.5", "3,5"},
                         {"zero virgulă șaptezeci și cinci", "0,75"},
                         {"doisprezece virgulă zero cinci", "12,05"},
                         {"12,05", "12,05"},
                         {"douăzeci și cinci la sută", "25 %"},
                         {"25 %", "25 %"},
                         {"25%", "25 %"},
                         {"unu la sută", "1 %"},
                         {"douăzeci la sută", "20 %"},
                         {"doi virgulă cinci la sută", "2,5 %"},
                         {"2,5%", "2,5 %"},
                         {"minus cinci grade", "−5 °C"},
                         {"−5 °C", "−5 °C"},
                         {"-5 °C", "−5 °C"},
                         {"un grad", "1 °C"},
                         {"minus un grad", "−1 °C"},
                         {"1 °C", "1 °C"},
                         {"douăzeci și unu de grade", "21 °C"},
                         {"zero grade", "0 °C"},
                         {"douăsprezece grade", "12 °C"},
                         // The gender and the "de" of degrees, and the masculine of a number said alone.
                         {"douăzeci și una de grade", "21 °C", false},
                         {"douăzeci și unu grade", "21 °C", false},
                         {"doi grade", "2 °C", false},
                         {"două la sută", "2 %", false},
                         // Without its unit or its sign a measure is another.
                         {"cinci grade", "5 °C"},
                         {"douăzeci și cinci", "25"},
                         {"trei virgulă", std::nullopt},
                         {"un la sută", std::nullopt},
                         {"3,5 și 4,5", std::nullopt},
                     });
}

// Each new category's items, drawn over many seeds at every difficulty, read back from their words, their
// spoken form and their written form, in agreement.
TEST(NumeralReader, TheNewCategoriesItemsReadBackOverManySeeds) {
    for (const std::string_view key :
         {CategoryKeys::numarare, CategoryKeys::telefon, CategoryKeys::zecimale}) {
        // The result of find is dereferenced without a test, so each key in the list above must be
        // registered in Categories.
        const Category& category = *Categories::find(key);
        for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
            // Three categories at three difficulties with 400 seeds make 3600 items. These sets
            // are too large to go through in full, so drawing stands in for counting.
            for (uint64_t seed = 1; seed <= 400; ++seed) {
                // A new source for each seed, so an item depends on its seed alone and can be
                // drawn again without the ones before it.
                RandomSource random(seed);
                // The range is asked of the category for the same difficulty that is passed to
                // build, so the two arguments belong together.
                const ExerciseItem item = category.build(random, category.rangeAt(difficulty), difficulty);
                expectItemReadsBack(key, item);
            }
        }
    }
}

// Every phone group of three digits and of four, every decimal up to two digits either side of its comma
// with or without its percent, and every temperature of the range, read back.
TEST(NumeralReader, EveryPhoneGroupDecimalAndTemperatureReadsBack) {
    // Goes through whole sets and not samples, since each piece is small: a phone number, a
    // decimal or a temperature is put together from them. Leading zeros get the most attention,
    // because they vanish as soon as digits are treated as a number.
    for (int32_t n = 0; n < 10'000; ++n) {
        std::string digits = std::to_string(n);
        // Filled with zeros to four digits: 45 has two digits, gets 4 - 2 = 2 zeros and becomes
        // "0045". The min keeps the unsigned subtraction from going below zero and asking for a
        // huge string.
        expectItemReadsBack(
            CategoryKeys::telefon,
            ItemBuilders::phoneItem(std::string(4 - std::min<size_t>(4, digits.size()), '0') + digits));
        // Below 1000 the same number is tried as a group of three as well, so 45 also becomes
        // "045". The condition is needed for the subtraction too: with four digits, 3 - 4 would
        // wrap around.
        if (n < 1000) {
            expectItemReadsBack(CategoryKeys::telefon,
                                ItemBuilders::phoneItem(std::string(3 - digits.size(), '0') + digits));
        }
    }
    for (int32_t whole = 0; whole < 100; ++whole) {
        // Starts at 1, because a whole number without a decimal part is built separately further
        // down.
        for (int32_t after = 1; after < 100; ++after) {
            for (const bool leadingZero : {false, true}) {
                // A zero in front is added to single digits only, since "0" before 10 would make
                // three digits after the comma.
                if (leadingZero && after >= 10) continue;
                // Passed as text so that "5" and "05" stay apart: with 12 in front they are 12,5
                // and 12,05. Each whole number gets 99 fractions without the zero and 9 with it,
                // 108 in all, and each of these is built with and without the percent.
                const std::string fraction = (leadingZero ? "0" : "") + std::to_string(after);
                for (const DecimalUnit unit : {DecimalUnit::None, DecimalUnit::Percent}) {
                    expectItemReadsBack(CategoryKeys::zecimale,
                                        ItemBuilders::decimalItem({whole, fraction, false, unit}));
                }
            }
        }
        // An empty fraction means no comma at all, as in "25 %".
        expectItemReadsBack(CategoryKeys::zecimale,
                            ItemBuilders::decimalItem({whole, "", false, DecimalUnit::Percent}));
        for (const bool negative : {false, true}) {
            // Zero has no negative, so for whole 0 the sign is dropped and plain zero degrees is
            // built both times. The temperatures tried therefore run from -99 to 99.
            expectItemReadsBack(
                CategoryKeys::zecimale,
                ItemBuilders::decimalItem({whole, "", negative && whole > 0, DecimalUnit::Degrees}));
        }
    }
}

}  // namespace
}  // namespace numerale
