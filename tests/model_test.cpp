// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// Punto, Cerchio and Cilindro: their shape, their constructors and their measures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <sstream>
#include <type_traits>
#include <vector>

#include "geometry/cerchio.h"
#include "geometry/cilindro.h"
#include "geometry/punto.h"
#include "support/case_name.h"
#include "support/measures.h"
#include "support/same_double.h"
#include "support/sweep.h"

namespace {

// The classes are plain values: public single inheritance, nothing virtual,
// copied field by field, and no field beyond the doubles they declare.
static_assert(std::is_base_of_v<Punto, Cerchio> && std::is_convertible_v<Cerchio*, Punto*>);
static_assert(std::is_base_of_v<Cerchio, Cilindro> && std::is_convertible_v<Cilindro*, Cerchio*>);
static_assert(!std::is_polymorphic_v<Punto> && !std::is_polymorphic_v<Cerchio> && !std::is_polymorphic_v<Cilindro>);
static_assert(std::is_trivially_copyable_v<Punto> && std::is_trivially_copyable_v<Cerchio> &&
              std::is_trivially_copyable_v<Cilindro>);
static_assert(std::is_trivially_destructible_v<Cilindro>);
static_assert(sizeof(Punto) == 2 * sizeof(double));
static_assert(sizeof(Cerchio) == 3 * sizeof(double));
static_assert(sizeof(Cilindro) == 4 * sizeof(double));

// The constructors and measures work in constant expressions.
constexpr Cilindro cil1{Punto{2.0, 3.0}, 10.0, 20.0};
constexpr Cerchio disco1{Punto{2.0, 3.0}, 10.0};
static_assert(Punto{}.x == 0.0 && Punto{}.y == 0.0);
static_assert(Punto{2.0, 3.0}.x == 2.0 && Punto{2.0, 3.0}.y == 3.0);
static_assert(disco1.x == 2.0 && disco1.y == 3.0 && disco1.raggio == 10.0);
static_assert(cil1.x == 2.0 && cil1.y == 3.0 && cil1.raggio == 10.0 && cil1.altezza == 20.0);
static_assert(cil1.circonferenza() == 0x1.f6a7a63736cdfp+5);  // 62.83186
static_assert(cil1.Cerchio::area() == 0x1.3a28c7e28240bp+8);  // 314.1593
static_assert(cil1.area() == 0x1.d73d2bd3c3610p+10);          // 1884.9558

// Nor does any of them throw; only the console's constructor, Cerchio(), may.
static_assert(noexcept(Punto{}) && noexcept(Punto{2.0, 3.0}));
static_assert(noexcept(Cerchio{Punto{}, 10.0}) && noexcept(disco1.circonferenza()) && noexcept(disco1.area()));
static_assert(noexcept(Cilindro{Punto{}, 10.0, 20.0}) && noexcept(cil1.area()));

using testing_support::bits;
using testing_support::MeasureCase;
using testing_support::same_double;

// A value's fields, compared with ==, in declaration order.
using Fields = std::vector<double>;
Fields fields(const Punto& punto) { return {punto.x, punto.y}; }
Fields fields(const Cerchio& cerchio) { return {cerchio.x, cerchio.y, cerchio.raggio}; }
Fields fields(const Cilindro& cilindro) { return {cilindro.x, cilindro.y, cilindro.raggio, cilindro.altezza}; }

class MeasuresTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(MeasuresTest, AreExactInTheStatedOrder) {
    const MeasureCase& c = GetParam();
    const Cilindro cilindro{Punto{}, c.raggio, c.altezza};
    const Cerchio& base = cilindro;

    EXPECT_PRED_FORMAT2(same_double, cilindro.circonferenza(), c.circonferenza);
    EXPECT_PRED_FORMAT2(same_double, base.area(), c.disco);
    EXPECT_PRED_FORMAT2(same_double, cilindro.area(), c.totale);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeasuresTest, ::testing::ValuesIn(testing_support::measure_cases),
                         testing_support::CaseName{});

// The sweep (support/sweep.h) at run time gives the compiler's own bits; the
// sweep scaled by the next double after 1 does not, so the comparison can fail.
TEST(Measures, AtRunTimeAreTheCompilersOwnOverASweep) {
    const testing_support::SweepComparison comparison = testing_support::compare_sweep_at_run_time(1.0);
    EXPECT_EQ(comparison.differing, 0U) << comparison.differing << " of " << testing_support::sweep_size
                                        << " cylinders differ";
    EXPECT_NE(testing_support::compare_sweep_at_run_time(0x1.0000000000001p+0).differing, 0U);
}

// The table catches contraction, whichever multiply and add a compiler fuses:
// the lateral surface with the bases changes the report's cylinder in the last
// place, and the doubling of the disc with the lateral surface hides the
// overflow of the doubled disc.
TEST(Measures, TableCylindersWouldDifferIfFused) {
    const Cilindro report{Punto{2.0, 3.0}, 10.0, 20.0};
    const double disco = report.Cerchio::area();
    EXPECT_NE(bits(std::fma(report.circonferenza(), report.altezza, disco + disco)), bits(report.area()));

    const Cilindro overflow{Punto{}, 6e153, -3e153};
    const double laterale = overflow.circonferenza() * overflow.altezza;
    EXPECT_TRUE(std::isfinite(std::fma(overflow.Cerchio::area(), 2.0, laterale)));
    EXPECT_EQ(overflow.area(), testing_support::inf);
}

// What keeps the measures exact reaches every unit that uses the model, this
// one included: the report's total surface written as one expression, which a
// compiler left free would fuse, gives the same bits as area().
TEST(Measures, UnitsThatUseTheModelDoNotFuse) {
    const volatile double raggio = 10.0;  // read at run time, not folded away
    const Cilindro cilindro{Punto{2.0, 3.0}, raggio, 20.0};
    const double disco = cilindro.Cerchio::area();
    EXPECT_EQ(bits(cilindro.circonferenza() * cilindro.altezza + (disco + disco)), bits(cilindro.area()));
}

// A NaN that the arithmetic makes, here -inf lateral surface plus inf bases,
// has the sign the hardware gives it, which IEEE 754 leaves open: negative on
// x86, positive on the other targets. Where floating point is done in software
// (armel), its sign follows the order of the operands the compiler picked, and
// is not pinned; nor on WebAssembly, which leaves the bits of such a NaN to
// the engine that runs it. glibc and emscripten's C library print the sign;
// Windows's C runtime does not. Nothing holds the bits: MIPS makes its older
// quiet NaN, 0x7ff7ffffffffffff, where the others make 0x7ff8000000000000.
TEST(Measures, ANaNTheArithmeticMakesHasTheHardwaresSign) {
    const volatile double raggio = -testing_support::inf;  // made at run time, not by the compiler
    const Cilindro cilindro{Punto{}, raggio, 20.0};
    const double totale = cilindro.area();
    std::ostringstream printed;
    printed << totale;

    constexpr bool x86 = CILINDRO_TARGET_IS_X86 != 0;  // as the build found the target
#if defined(__SOFTFP__) || defined(__wasm__)
    constexpr bool sign_left_open = true;
#else
    constexpr bool sign_left_open = false;
#endif
#ifdef _WIN32
    constexpr bool prints_the_sign = false;
#else
    constexpr bool prints_the_sign = true;
#endif

    ASSERT_TRUE(std::isnan(totale));
    const bool negative = std::signbit(totale);
    if (!sign_left_open) {
        EXPECT_EQ(negative, x86);
    }
    EXPECT_EQ(printed.str(), negative && prints_the_sign ? "-nan" : "nan");
}

// pi is the constant 3.141593, not the full-precision value.
TEST(Measures, PiIsTheSixDecimalConstant) {
    const Cerchio unit{Punto{}, 1.0};
    EXPECT_EQ(unit.area(), 3.141593);
    EXPECT_EQ(unit.circonferenza(), 6.283186);
    EXPECT_NE(unit.area(), std::acos(-1.0));
}

// `Punto p;`, default-initialised with no braces, is the origin whatever its
// storage held before: the constructor sets both coordinates.
TEST(Construction, ADefaultInitialisedPuntoIsTheOrigin) {
    alignas(Punto) unsigned char storage[sizeof(Punto)];
    std::memset(storage, 0xA5, sizeof storage);

    const Punto* punto = ::new (static_cast<void*>(storage)) Punto;

    EXPECT_EQ(bits(punto->x), bits(0.0));
    EXPECT_EQ(bits(punto->y), bits(0.0));
}

TEST(Construction, SetsTheFieldsInOrder) {
    const Punto centro{-1.5, 4.25};

    EXPECT_EQ(fields(Cerchio{centro, 6.0}), (Fields{-1.5, 4.25, 6.0}));
    EXPECT_EQ(fields(Cilindro{centro, 6.0, 9.5}), (Fields{-1.5, 4.25, 6.0, 9.5}));
}

// x, y, raggio, altezza: one double after another, bases first.
TEST(Construction, LaysTheFieldsOutInDeclarationOrder) {
    const Cilindro cilindro{Punto{}, 1.0, 2.0};
    const auto offset = [&cilindro](const double& field) {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(std::addressof(field)) -
                                        reinterpret_cast<const char*>(std::addressof(cilindro)));
    };
    EXPECT_EQ(offset(cilindro.x), 0 * sizeof(double));
    EXPECT_EQ(offset(cilindro.y), 1 * sizeof(double));
    EXPECT_EQ(offset(cilindro.raggio), 2 * sizeof(double));
    EXPECT_EQ(offset(cilindro.altezza), 3 * sizeof(double));
}

// On a cylinder, area() is the total surface; the disc stays reachable by its
// qualified name, and, nothing being virtual, through a Cerchio.
TEST(NameHiding, CerchioAreaOnACylinderIsTheDisc) {
    const Cilindro cilindro{Punto{2.0, 3.0}, 10.0, 20.0};
    const Cerchio& base = cilindro;

    EXPECT_EQ(cilindro.Cerchio::area(), 0x1.3a28c7e28240bp+8);
    EXPECT_EQ(base.area(), 0x1.3a28c7e28240bp+8);
    EXPECT_EQ(cilindro.area(), 0x1.d73d2bd3c3610p+10);
    EXPECT_EQ(base.circonferenza(), cilindro.circonferenza());
}

TEST(Slicing, CopyingACylinderIntoACircleKeepsTheBase) {
    const Cilindro cilindro{Punto{2.0, 3.0}, 10.0, 20.0};

    const Cerchio copiato = cilindro;
    Cerchio assegnato{Punto{-7.0, -8.0}, 1.0};
    assegnato = cilindro;
    Punto centro{5.0, 5.0};
    centro = cilindro;

    for (const Cerchio& cerchio : {copiato, assegnato}) {
        EXPECT_EQ(fields(cerchio), (Fields{2.0, 3.0, 10.0}));
        EXPECT_EQ(cerchio.area(), 0x1.3a28c7e28240bp+8);  // the disc: altezza is gone
    }
    EXPECT_EQ(fields(centro), (Fields{2.0, 3.0}));
}

TEST(Copying, ACylinderCopiesAllFourFields) {
    const Cilindro originale{Punto{2.0, 3.0}, 10.0, 20.0};
    Cilindro copia{Punto{}, 0.0, 0.0};
    copia = originale;

    EXPECT_EQ(fields(copia), (Fields{2.0, 3.0, 10.0, 20.0}));
}

}  // namespace
