#pragma once

// Typed records mapped to JSON objects by field name.
//
//   struct Score { int score = 0; std::string user; std::vector<int> marks; };
//   ZK_RECORD(Score, score, user, marks)     // at namespace scope, in Score's namespace
//
// This header only declares the mapping: a table of the fields' names and members, and
// nothing of the JSON library, so that a header of records stays cheap to include.
// Reading and writing them (FromJson, ToJson, ReadAs) is engine/json/record_io.h.
//
// Reading: a key missing from the object, or a JSON null, leaves the field at its
// default; keys the record lacks are ignored; a value of the wrong type also leaves the
// default (the rules per field type are in engine/json/record_fields.h). Only a text
// that does not parse, or whose top level is not an object, fails the whole read.
// Writing: one key per declared field, named exactly as the field, in declaration order.
// Declare a nested record's ZK_RECORD before the records that hold it.

#include <cstddef>
#include <utility>

namespace engine::json {

namespace detail {

// One field of a record: its JSON key and where it lives in the record.
template <class C, class M>
struct FieldEntry {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr FieldEntry<C, M> Field(const char* name, M C::*member) {
    return FieldEntry<C, M>{name, member};
}

// A record's field table: its entries in declaration order. Its own small list rather than
// a std::tuple, which costs the compiler many times more for a record of many fields, in
// every source that includes a header of records.
template <std::size_t I, class F>
struct FieldSlot {
    F entry;
};

template <std::size_t I, class F>
constexpr const F& FieldAt(const FieldSlot<I, F>& slot) {
    return slot.entry;
}

template <class Indices, class... F>
struct FieldSlots;

template <std::size_t... I, class... F>
struct FieldSlots<std::index_sequence<I...>, F...> : FieldSlot<I, F>... {
    constexpr explicit FieldSlots(F... entries) : FieldSlot<I, F>{entries}... {}

    // Calls fn with every entry, in order.
    template <class Fn>
    constexpr decltype(auto) Apply(Fn&& fn) const {
        return std::forward<Fn>(fn)(static_cast<const FieldSlot<I, F>&>(*this).entry...);
    }
};

template <class... F>
struct FieldList : FieldSlots<std::index_sequence_for<F...>, F...> {
    static constexpr std::size_t size = sizeof...(F);
    constexpr FieldList(F... entries) : FieldSlots<std::index_sequence_for<F...>, F...>(entries...) {}
};

}  // namespace detail

// A type declared with ZK_RECORD.
template <class T>
concept Record = requires(const T* record) { ZkRecordFields(record); };

}  // namespace engine::json

// Applies a macro to each of up to 256 arguments. The arguments are counted and a macro
// for that count applies it to the first and hands on the rest: each argument is read a
// few times only, where a rescanning loop would read the whole list once per possible
// argument, which costs every source that includes a header of records.
#define ZK_JSON_COUNT(...) ZK_JSON_COUNT_AT(__VA_ARGS__ __VA_OPT__(, ) 256, 255, 254, 253, 252, 251, 250, \
    249, 248, 247, 246, 245, 244, 243, 242, 241, 240, 239, 238, 237, 236, 235, 234, 233, 232, 231, 230, \
    229, 228, 227, 226, 225, 224, 223, 222, 221, 220, 219, 218, 217, 216, 215, 214, 213, 212, 211, 210, \
    209, 208, 207, 206, 205, 204, 203, 202, 201, 200, 199, 198, 197, 196, 195, 194, 193, 192, 191, 190, \
    189, 188, 187, 186, 185, 184, 183, 182, 181, 180, 179, 178, 177, 176, 175, 174, 173, 172, 171, 170, \
    169, 168, 167, 166, 165, 164, 163, 162, 161, 160, 159, 158, 157, 156, 155, 154, 153, 152, 151, 150, \
    149, 148, 147, 146, 145, 144, 143, 142, 141, 140, 139, 138, 137, 136, 135, 134, 133, 132, 131, 130, \
    129, 128, 127, 126, 125, 124, 123, 122, 121, 120, 119, 118, 117, 116, 115, 114, 113, 112, 111, 110, \
    109, 108, 107, 106, 105, 104, 103, 102, 101, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, \
    86, 85, 84, 83, 82, 81, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 61, \
    60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, \
    34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, \
    8, 7, 6, 5, 4, 3, 2, 1, 0)
#define ZK_JSON_COUNT_AT(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, \
    _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, \
    _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, \
    _59, _60, _61, _62, _63, _64, _65, _66, _67, _68, _69, _70, _71, _72, _73, _74, _75, _76, _77, _78, \
    _79, _80, _81, _82, _83, _84, _85, _86, _87, _88, _89, _90, _91, _92, _93, _94, _95, _96, _97, _98, \
    _99, _100, _101, _102, _103, _104, _105, _106, _107, _108, _109, _110, _111, _112, _113, _114, _115, \
    _116, _117, _118, _119, _120, _121, _122, _123, _124, _125, _126, _127, _128, _129, _130, _131, _132, \
    _133, _134, _135, _136, _137, _138, _139, _140, _141, _142, _143, _144, _145, _146, _147, _148, _149, \
    _150, _151, _152, _153, _154, _155, _156, _157, _158, _159, _160, _161, _162, _163, _164, _165, _166, \
    _167, _168, _169, _170, _171, _172, _173, _174, _175, _176, _177, _178, _179, _180, _181, _182, _183, \
    _184, _185, _186, _187, _188, _189, _190, _191, _192, _193, _194, _195, _196, _197, _198, _199, _200, \
    _201, _202, _203, _204, _205, _206, _207, _208, _209, _210, _211, _212, _213, _214, _215, _216, _217, \
    _218, _219, _220, _221, _222, _223, _224, _225, _226, _227, _228, _229, _230, _231, _232, _233, _234, \
    _235, _236, _237, _238, _239, _240, _241, _242, _243, _244, _245, _246, _247, _248, _249, _250, _251, \
    _252, _253, _254, _255, _256, n, ...) n
#define ZK_JSON_CAT(a, b) ZK_JSON_CAT_AGAIN(a, b)
#define ZK_JSON_CAT_AGAIN(a, b) a##b
#define ZK_JSON_FOR_EACH(macro, ...) \
    ZK_JSON_CAT(ZK_JSON_EACH_, ZK_JSON_COUNT(__VA_ARGS__))(macro __VA_OPT__(, ) __VA_ARGS__)
#define ZK_JSON_EACH_0(macro)
#define ZK_JSON_EACH_1(macro, a) macro(a)
#define ZK_JSON_EACH_2(macro, a, ...) macro(a) ZK_JSON_EACH_1(macro, __VA_ARGS__)
#define ZK_JSON_EACH_3(macro, a, ...) macro(a) ZK_JSON_EACH_2(macro, __VA_ARGS__)
#define ZK_JSON_EACH_4(macro, a, ...) macro(a) ZK_JSON_EACH_3(macro, __VA_ARGS__)
#define ZK_JSON_EACH_5(macro, a, ...) macro(a) ZK_JSON_EACH_4(macro, __VA_ARGS__)
#define ZK_JSON_EACH_6(macro, a, ...) macro(a) ZK_JSON_EACH_5(macro, __VA_ARGS__)
#define ZK_JSON_EACH_7(macro, a, ...) macro(a) ZK_JSON_EACH_6(macro, __VA_ARGS__)
#define ZK_JSON_EACH_8(macro, a, ...) macro(a) ZK_JSON_EACH_7(macro, __VA_ARGS__)
#define ZK_JSON_EACH_9(macro, a, ...) macro(a) ZK_JSON_EACH_8(macro, __VA_ARGS__)
#define ZK_JSON_EACH_10(macro, a, ...) macro(a) ZK_JSON_EACH_9(macro, __VA_ARGS__)
#define ZK_JSON_EACH_11(macro, a, ...) macro(a) ZK_JSON_EACH_10(macro, __VA_ARGS__)
#define ZK_JSON_EACH_12(macro, a, ...) macro(a) ZK_JSON_EACH_11(macro, __VA_ARGS__)
#define ZK_JSON_EACH_13(macro, a, ...) macro(a) ZK_JSON_EACH_12(macro, __VA_ARGS__)
#define ZK_JSON_EACH_14(macro, a, ...) macro(a) ZK_JSON_EACH_13(macro, __VA_ARGS__)
#define ZK_JSON_EACH_15(macro, a, ...) macro(a) ZK_JSON_EACH_14(macro, __VA_ARGS__)
#define ZK_JSON_EACH_16(macro, a, ...) macro(a) ZK_JSON_EACH_15(macro, __VA_ARGS__)
#define ZK_JSON_EACH_17(macro, a, ...) macro(a) ZK_JSON_EACH_16(macro, __VA_ARGS__)
#define ZK_JSON_EACH_18(macro, a, ...) macro(a) ZK_JSON_EACH_17(macro, __VA_ARGS__)
#define ZK_JSON_EACH_19(macro, a, ...) macro(a) ZK_JSON_EACH_18(macro, __VA_ARGS__)
#define ZK_JSON_EACH_20(macro, a, ...) macro(a) ZK_JSON_EACH_19(macro, __VA_ARGS__)
#define ZK_JSON_EACH_21(macro, a, ...) macro(a) ZK_JSON_EACH_20(macro, __VA_ARGS__)
#define ZK_JSON_EACH_22(macro, a, ...) macro(a) ZK_JSON_EACH_21(macro, __VA_ARGS__)
#define ZK_JSON_EACH_23(macro, a, ...) macro(a) ZK_JSON_EACH_22(macro, __VA_ARGS__)
#define ZK_JSON_EACH_24(macro, a, ...) macro(a) ZK_JSON_EACH_23(macro, __VA_ARGS__)
#define ZK_JSON_EACH_25(macro, a, ...) macro(a) ZK_JSON_EACH_24(macro, __VA_ARGS__)
#define ZK_JSON_EACH_26(macro, a, ...) macro(a) ZK_JSON_EACH_25(macro, __VA_ARGS__)
#define ZK_JSON_EACH_27(macro, a, ...) macro(a) ZK_JSON_EACH_26(macro, __VA_ARGS__)
#define ZK_JSON_EACH_28(macro, a, ...) macro(a) ZK_JSON_EACH_27(macro, __VA_ARGS__)
#define ZK_JSON_EACH_29(macro, a, ...) macro(a) ZK_JSON_EACH_28(macro, __VA_ARGS__)
#define ZK_JSON_EACH_30(macro, a, ...) macro(a) ZK_JSON_EACH_29(macro, __VA_ARGS__)
#define ZK_JSON_EACH_31(macro, a, ...) macro(a) ZK_JSON_EACH_30(macro, __VA_ARGS__)
#define ZK_JSON_EACH_32(macro, a, ...) macro(a) ZK_JSON_EACH_31(macro, __VA_ARGS__)
#define ZK_JSON_EACH_33(macro, a, ...) macro(a) ZK_JSON_EACH_32(macro, __VA_ARGS__)
#define ZK_JSON_EACH_34(macro, a, ...) macro(a) ZK_JSON_EACH_33(macro, __VA_ARGS__)
#define ZK_JSON_EACH_35(macro, a, ...) macro(a) ZK_JSON_EACH_34(macro, __VA_ARGS__)
#define ZK_JSON_EACH_36(macro, a, ...) macro(a) ZK_JSON_EACH_35(macro, __VA_ARGS__)
#define ZK_JSON_EACH_37(macro, a, ...) macro(a) ZK_JSON_EACH_36(macro, __VA_ARGS__)
#define ZK_JSON_EACH_38(macro, a, ...) macro(a) ZK_JSON_EACH_37(macro, __VA_ARGS__)
#define ZK_JSON_EACH_39(macro, a, ...) macro(a) ZK_JSON_EACH_38(macro, __VA_ARGS__)
#define ZK_JSON_EACH_40(macro, a, ...) macro(a) ZK_JSON_EACH_39(macro, __VA_ARGS__)
#define ZK_JSON_EACH_41(macro, a, ...) macro(a) ZK_JSON_EACH_40(macro, __VA_ARGS__)
#define ZK_JSON_EACH_42(macro, a, ...) macro(a) ZK_JSON_EACH_41(macro, __VA_ARGS__)
#define ZK_JSON_EACH_43(macro, a, ...) macro(a) ZK_JSON_EACH_42(macro, __VA_ARGS__)
#define ZK_JSON_EACH_44(macro, a, ...) macro(a) ZK_JSON_EACH_43(macro, __VA_ARGS__)
#define ZK_JSON_EACH_45(macro, a, ...) macro(a) ZK_JSON_EACH_44(macro, __VA_ARGS__)
#define ZK_JSON_EACH_46(macro, a, ...) macro(a) ZK_JSON_EACH_45(macro, __VA_ARGS__)
#define ZK_JSON_EACH_47(macro, a, ...) macro(a) ZK_JSON_EACH_46(macro, __VA_ARGS__)
#define ZK_JSON_EACH_48(macro, a, ...) macro(a) ZK_JSON_EACH_47(macro, __VA_ARGS__)
#define ZK_JSON_EACH_49(macro, a, ...) macro(a) ZK_JSON_EACH_48(macro, __VA_ARGS__)
#define ZK_JSON_EACH_50(macro, a, ...) macro(a) ZK_JSON_EACH_49(macro, __VA_ARGS__)
#define ZK_JSON_EACH_51(macro, a, ...) macro(a) ZK_JSON_EACH_50(macro, __VA_ARGS__)
#define ZK_JSON_EACH_52(macro, a, ...) macro(a) ZK_JSON_EACH_51(macro, __VA_ARGS__)
#define ZK_JSON_EACH_53(macro, a, ...) macro(a) ZK_JSON_EACH_52(macro, __VA_ARGS__)
#define ZK_JSON_EACH_54(macro, a, ...) macro(a) ZK_JSON_EACH_53(macro, __VA_ARGS__)
#define ZK_JSON_EACH_55(macro, a, ...) macro(a) ZK_JSON_EACH_54(macro, __VA_ARGS__)
#define ZK_JSON_EACH_56(macro, a, ...) macro(a) ZK_JSON_EACH_55(macro, __VA_ARGS__)
#define ZK_JSON_EACH_57(macro, a, ...) macro(a) ZK_JSON_EACH_56(macro, __VA_ARGS__)
#define ZK_JSON_EACH_58(macro, a, ...) macro(a) ZK_JSON_EACH_57(macro, __VA_ARGS__)
#define ZK_JSON_EACH_59(macro, a, ...) macro(a) ZK_JSON_EACH_58(macro, __VA_ARGS__)
#define ZK_JSON_EACH_60(macro, a, ...) macro(a) ZK_JSON_EACH_59(macro, __VA_ARGS__)
#define ZK_JSON_EACH_61(macro, a, ...) macro(a) ZK_JSON_EACH_60(macro, __VA_ARGS__)
#define ZK_JSON_EACH_62(macro, a, ...) macro(a) ZK_JSON_EACH_61(macro, __VA_ARGS__)
#define ZK_JSON_EACH_63(macro, a, ...) macro(a) ZK_JSON_EACH_62(macro, __VA_ARGS__)
#define ZK_JSON_EACH_64(macro, a, ...) macro(a) ZK_JSON_EACH_63(macro, __VA_ARGS__)
#define ZK_JSON_EACH_65(macro, a, ...) macro(a) ZK_JSON_EACH_64(macro, __VA_ARGS__)
#define ZK_JSON_EACH_66(macro, a, ...) macro(a) ZK_JSON_EACH_65(macro, __VA_ARGS__)
#define ZK_JSON_EACH_67(macro, a, ...) macro(a) ZK_JSON_EACH_66(macro, __VA_ARGS__)
#define ZK_JSON_EACH_68(macro, a, ...) macro(a) ZK_JSON_EACH_67(macro, __VA_ARGS__)
#define ZK_JSON_EACH_69(macro, a, ...) macro(a) ZK_JSON_EACH_68(macro, __VA_ARGS__)
#define ZK_JSON_EACH_70(macro, a, ...) macro(a) ZK_JSON_EACH_69(macro, __VA_ARGS__)
#define ZK_JSON_EACH_71(macro, a, ...) macro(a) ZK_JSON_EACH_70(macro, __VA_ARGS__)
#define ZK_JSON_EACH_72(macro, a, ...) macro(a) ZK_JSON_EACH_71(macro, __VA_ARGS__)
#define ZK_JSON_EACH_73(macro, a, ...) macro(a) ZK_JSON_EACH_72(macro, __VA_ARGS__)
#define ZK_JSON_EACH_74(macro, a, ...) macro(a) ZK_JSON_EACH_73(macro, __VA_ARGS__)
#define ZK_JSON_EACH_75(macro, a, ...) macro(a) ZK_JSON_EACH_74(macro, __VA_ARGS__)
#define ZK_JSON_EACH_76(macro, a, ...) macro(a) ZK_JSON_EACH_75(macro, __VA_ARGS__)
#define ZK_JSON_EACH_77(macro, a, ...) macro(a) ZK_JSON_EACH_76(macro, __VA_ARGS__)
#define ZK_JSON_EACH_78(macro, a, ...) macro(a) ZK_JSON_EACH_77(macro, __VA_ARGS__)
#define ZK_JSON_EACH_79(macro, a, ...) macro(a) ZK_JSON_EACH_78(macro, __VA_ARGS__)
#define ZK_JSON_EACH_80(macro, a, ...) macro(a) ZK_JSON_EACH_79(macro, __VA_ARGS__)
#define ZK_JSON_EACH_81(macro, a, ...) macro(a) ZK_JSON_EACH_80(macro, __VA_ARGS__)
#define ZK_JSON_EACH_82(macro, a, ...) macro(a) ZK_JSON_EACH_81(macro, __VA_ARGS__)
#define ZK_JSON_EACH_83(macro, a, ...) macro(a) ZK_JSON_EACH_82(macro, __VA_ARGS__)
#define ZK_JSON_EACH_84(macro, a, ...) macro(a) ZK_JSON_EACH_83(macro, __VA_ARGS__)
#define ZK_JSON_EACH_85(macro, a, ...) macro(a) ZK_JSON_EACH_84(macro, __VA_ARGS__)
#define ZK_JSON_EACH_86(macro, a, ...) macro(a) ZK_JSON_EACH_85(macro, __VA_ARGS__)
#define ZK_JSON_EACH_87(macro, a, ...) macro(a) ZK_JSON_EACH_86(macro, __VA_ARGS__)
#define ZK_JSON_EACH_88(macro, a, ...) macro(a) ZK_JSON_EACH_87(macro, __VA_ARGS__)
#define ZK_JSON_EACH_89(macro, a, ...) macro(a) ZK_JSON_EACH_88(macro, __VA_ARGS__)
#define ZK_JSON_EACH_90(macro, a, ...) macro(a) ZK_JSON_EACH_89(macro, __VA_ARGS__)
#define ZK_JSON_EACH_91(macro, a, ...) macro(a) ZK_JSON_EACH_90(macro, __VA_ARGS__)
#define ZK_JSON_EACH_92(macro, a, ...) macro(a) ZK_JSON_EACH_91(macro, __VA_ARGS__)
#define ZK_JSON_EACH_93(macro, a, ...) macro(a) ZK_JSON_EACH_92(macro, __VA_ARGS__)
#define ZK_JSON_EACH_94(macro, a, ...) macro(a) ZK_JSON_EACH_93(macro, __VA_ARGS__)
#define ZK_JSON_EACH_95(macro, a, ...) macro(a) ZK_JSON_EACH_94(macro, __VA_ARGS__)
#define ZK_JSON_EACH_96(macro, a, ...) macro(a) ZK_JSON_EACH_95(macro, __VA_ARGS__)
#define ZK_JSON_EACH_97(macro, a, ...) macro(a) ZK_JSON_EACH_96(macro, __VA_ARGS__)
#define ZK_JSON_EACH_98(macro, a, ...) macro(a) ZK_JSON_EACH_97(macro, __VA_ARGS__)
#define ZK_JSON_EACH_99(macro, a, ...) macro(a) ZK_JSON_EACH_98(macro, __VA_ARGS__)
#define ZK_JSON_EACH_100(macro, a, ...) macro(a) ZK_JSON_EACH_99(macro, __VA_ARGS__)
#define ZK_JSON_EACH_101(macro, a, ...) macro(a) ZK_JSON_EACH_100(macro, __VA_ARGS__)
#define ZK_JSON_EACH_102(macro, a, ...) macro(a) ZK_JSON_EACH_101(macro, __VA_ARGS__)
#define ZK_JSON_EACH_103(macro, a, ...) macro(a) ZK_JSON_EACH_102(macro, __VA_ARGS__)
#define ZK_JSON_EACH_104(macro, a, ...) macro(a) ZK_JSON_EACH_103(macro, __VA_ARGS__)
#define ZK_JSON_EACH_105(macro, a, ...) macro(a) ZK_JSON_EACH_104(macro, __VA_ARGS__)
#define ZK_JSON_EACH_106(macro, a, ...) macro(a) ZK_JSON_EACH_105(macro, __VA_ARGS__)
#define ZK_JSON_EACH_107(macro, a, ...) macro(a) ZK_JSON_EACH_106(macro, __VA_ARGS__)
#define ZK_JSON_EACH_108(macro, a, ...) macro(a) ZK_JSON_EACH_107(macro, __VA_ARGS__)
#define ZK_JSON_EACH_109(macro, a, ...) macro(a) ZK_JSON_EACH_108(macro, __VA_ARGS__)
#define ZK_JSON_EACH_110(macro, a, ...) macro(a) ZK_JSON_EACH_109(macro, __VA_ARGS__)
#define ZK_JSON_EACH_111(macro, a, ...) macro(a) ZK_JSON_EACH_110(macro, __VA_ARGS__)
#define ZK_JSON_EACH_112(macro, a, ...) macro(a) ZK_JSON_EACH_111(macro, __VA_ARGS__)
#define ZK_JSON_EACH_113(macro, a, ...) macro(a) ZK_JSON_EACH_112(macro, __VA_ARGS__)
#define ZK_JSON_EACH_114(macro, a, ...) macro(a) ZK_JSON_EACH_113(macro, __VA_ARGS__)
#define ZK_JSON_EACH_115(macro, a, ...) macro(a) ZK_JSON_EACH_114(macro, __VA_ARGS__)
#define ZK_JSON_EACH_116(macro, a, ...) macro(a) ZK_JSON_EACH_115(macro, __VA_ARGS__)
#define ZK_JSON_EACH_117(macro, a, ...) macro(a) ZK_JSON_EACH_116(macro, __VA_ARGS__)
#define ZK_JSON_EACH_118(macro, a, ...) macro(a) ZK_JSON_EACH_117(macro, __VA_ARGS__)
#define ZK_JSON_EACH_119(macro, a, ...) macro(a) ZK_JSON_EACH_118(macro, __VA_ARGS__)
#define ZK_JSON_EACH_120(macro, a, ...) macro(a) ZK_JSON_EACH_119(macro, __VA_ARGS__)
#define ZK_JSON_EACH_121(macro, a, ...) macro(a) ZK_JSON_EACH_120(macro, __VA_ARGS__)
#define ZK_JSON_EACH_122(macro, a, ...) macro(a) ZK_JSON_EACH_121(macro, __VA_ARGS__)
#define ZK_JSON_EACH_123(macro, a, ...) macro(a) ZK_JSON_EACH_122(macro, __VA_ARGS__)
#define ZK_JSON_EACH_124(macro, a, ...) macro(a) ZK_JSON_EACH_123(macro, __VA_ARGS__)
#define ZK_JSON_EACH_125(macro, a, ...) macro(a) ZK_JSON_EACH_124(macro, __VA_ARGS__)
#define ZK_JSON_EACH_126(macro, a, ...) macro(a) ZK_JSON_EACH_125(macro, __VA_ARGS__)
#define ZK_JSON_EACH_127(macro, a, ...) macro(a) ZK_JSON_EACH_126(macro, __VA_ARGS__)
#define ZK_JSON_EACH_128(macro, a, ...) macro(a) ZK_JSON_EACH_127(macro, __VA_ARGS__)
#define ZK_JSON_EACH_129(macro, a, ...) macro(a) ZK_JSON_EACH_128(macro, __VA_ARGS__)
#define ZK_JSON_EACH_130(macro, a, ...) macro(a) ZK_JSON_EACH_129(macro, __VA_ARGS__)
#define ZK_JSON_EACH_131(macro, a, ...) macro(a) ZK_JSON_EACH_130(macro, __VA_ARGS__)
#define ZK_JSON_EACH_132(macro, a, ...) macro(a) ZK_JSON_EACH_131(macro, __VA_ARGS__)
#define ZK_JSON_EACH_133(macro, a, ...) macro(a) ZK_JSON_EACH_132(macro, __VA_ARGS__)
#define ZK_JSON_EACH_134(macro, a, ...) macro(a) ZK_JSON_EACH_133(macro, __VA_ARGS__)
#define ZK_JSON_EACH_135(macro, a, ...) macro(a) ZK_JSON_EACH_134(macro, __VA_ARGS__)
#define ZK_JSON_EACH_136(macro, a, ...) macro(a) ZK_JSON_EACH_135(macro, __VA_ARGS__)
#define ZK_JSON_EACH_137(macro, a, ...) macro(a) ZK_JSON_EACH_136(macro, __VA_ARGS__)
#define ZK_JSON_EACH_138(macro, a, ...) macro(a) ZK_JSON_EACH_137(macro, __VA_ARGS__)
#define ZK_JSON_EACH_139(macro, a, ...) macro(a) ZK_JSON_EACH_138(macro, __VA_ARGS__)
#define ZK_JSON_EACH_140(macro, a, ...) macro(a) ZK_JSON_EACH_139(macro, __VA_ARGS__)
#define ZK_JSON_EACH_141(macro, a, ...) macro(a) ZK_JSON_EACH_140(macro, __VA_ARGS__)
#define ZK_JSON_EACH_142(macro, a, ...) macro(a) ZK_JSON_EACH_141(macro, __VA_ARGS__)
#define ZK_JSON_EACH_143(macro, a, ...) macro(a) ZK_JSON_EACH_142(macro, __VA_ARGS__)
#define ZK_JSON_EACH_144(macro, a, ...) macro(a) ZK_JSON_EACH_143(macro, __VA_ARGS__)
#define ZK_JSON_EACH_145(macro, a, ...) macro(a) ZK_JSON_EACH_144(macro, __VA_ARGS__)
#define ZK_JSON_EACH_146(macro, a, ...) macro(a) ZK_JSON_EACH_145(macro, __VA_ARGS__)
#define ZK_JSON_EACH_147(macro, a, ...) macro(a) ZK_JSON_EACH_146(macro, __VA_ARGS__)
#define ZK_JSON_EACH_148(macro, a, ...) macro(a) ZK_JSON_EACH_147(macro, __VA_ARGS__)
#define ZK_JSON_EACH_149(macro, a, ...) macro(a) ZK_JSON_EACH_148(macro, __VA_ARGS__)
#define ZK_JSON_EACH_150(macro, a, ...) macro(a) ZK_JSON_EACH_149(macro, __VA_ARGS__)
#define ZK_JSON_EACH_151(macro, a, ...) macro(a) ZK_JSON_EACH_150(macro, __VA_ARGS__)
#define ZK_JSON_EACH_152(macro, a, ...) macro(a) ZK_JSON_EACH_151(macro, __VA_ARGS__)
#define ZK_JSON_EACH_153(macro, a, ...) macro(a) ZK_JSON_EACH_152(macro, __VA_ARGS__)
#define ZK_JSON_EACH_154(macro, a, ...) macro(a) ZK_JSON_EACH_153(macro, __VA_ARGS__)
#define ZK_JSON_EACH_155(macro, a, ...) macro(a) ZK_JSON_EACH_154(macro, __VA_ARGS__)
#define ZK_JSON_EACH_156(macro, a, ...) macro(a) ZK_JSON_EACH_155(macro, __VA_ARGS__)
#define ZK_JSON_EACH_157(macro, a, ...) macro(a) ZK_JSON_EACH_156(macro, __VA_ARGS__)
#define ZK_JSON_EACH_158(macro, a, ...) macro(a) ZK_JSON_EACH_157(macro, __VA_ARGS__)
#define ZK_JSON_EACH_159(macro, a, ...) macro(a) ZK_JSON_EACH_158(macro, __VA_ARGS__)
#define ZK_JSON_EACH_160(macro, a, ...) macro(a) ZK_JSON_EACH_159(macro, __VA_ARGS__)
#define ZK_JSON_EACH_161(macro, a, ...) macro(a) ZK_JSON_EACH_160(macro, __VA_ARGS__)
#define ZK_JSON_EACH_162(macro, a, ...) macro(a) ZK_JSON_EACH_161(macro, __VA_ARGS__)
#define ZK_JSON_EACH_163(macro, a, ...) macro(a) ZK_JSON_EACH_162(macro, __VA_ARGS__)
#define ZK_JSON_EACH_164(macro, a, ...) macro(a) ZK_JSON_EACH_163(macro, __VA_ARGS__)
#define ZK_JSON_EACH_165(macro, a, ...) macro(a) ZK_JSON_EACH_164(macro, __VA_ARGS__)
#define ZK_JSON_EACH_166(macro, a, ...) macro(a) ZK_JSON_EACH_165(macro, __VA_ARGS__)
#define ZK_JSON_EACH_167(macro, a, ...) macro(a) ZK_JSON_EACH_166(macro, __VA_ARGS__)
#define ZK_JSON_EACH_168(macro, a, ...) macro(a) ZK_JSON_EACH_167(macro, __VA_ARGS__)
#define ZK_JSON_EACH_169(macro, a, ...) macro(a) ZK_JSON_EACH_168(macro, __VA_ARGS__)
#define ZK_JSON_EACH_170(macro, a, ...) macro(a) ZK_JSON_EACH_169(macro, __VA_ARGS__)
#define ZK_JSON_EACH_171(macro, a, ...) macro(a) ZK_JSON_EACH_170(macro, __VA_ARGS__)
#define ZK_JSON_EACH_172(macro, a, ...) macro(a) ZK_JSON_EACH_171(macro, __VA_ARGS__)
#define ZK_JSON_EACH_173(macro, a, ...) macro(a) ZK_JSON_EACH_172(macro, __VA_ARGS__)
#define ZK_JSON_EACH_174(macro, a, ...) macro(a) ZK_JSON_EACH_173(macro, __VA_ARGS__)
#define ZK_JSON_EACH_175(macro, a, ...) macro(a) ZK_JSON_EACH_174(macro, __VA_ARGS__)
#define ZK_JSON_EACH_176(macro, a, ...) macro(a) ZK_JSON_EACH_175(macro, __VA_ARGS__)
#define ZK_JSON_EACH_177(macro, a, ...) macro(a) ZK_JSON_EACH_176(macro, __VA_ARGS__)
#define ZK_JSON_EACH_178(macro, a, ...) macro(a) ZK_JSON_EACH_177(macro, __VA_ARGS__)
#define ZK_JSON_EACH_179(macro, a, ...) macro(a) ZK_JSON_EACH_178(macro, __VA_ARGS__)
#define ZK_JSON_EACH_180(macro, a, ...) macro(a) ZK_JSON_EACH_179(macro, __VA_ARGS__)
#define ZK_JSON_EACH_181(macro, a, ...) macro(a) ZK_JSON_EACH_180(macro, __VA_ARGS__)
#define ZK_JSON_EACH_182(macro, a, ...) macro(a) ZK_JSON_EACH_181(macro, __VA_ARGS__)
#define ZK_JSON_EACH_183(macro, a, ...) macro(a) ZK_JSON_EACH_182(macro, __VA_ARGS__)
#define ZK_JSON_EACH_184(macro, a, ...) macro(a) ZK_JSON_EACH_183(macro, __VA_ARGS__)
#define ZK_JSON_EACH_185(macro, a, ...) macro(a) ZK_JSON_EACH_184(macro, __VA_ARGS__)
#define ZK_JSON_EACH_186(macro, a, ...) macro(a) ZK_JSON_EACH_185(macro, __VA_ARGS__)
#define ZK_JSON_EACH_187(macro, a, ...) macro(a) ZK_JSON_EACH_186(macro, __VA_ARGS__)
#define ZK_JSON_EACH_188(macro, a, ...) macro(a) ZK_JSON_EACH_187(macro, __VA_ARGS__)
#define ZK_JSON_EACH_189(macro, a, ...) macro(a) ZK_JSON_EACH_188(macro, __VA_ARGS__)
#define ZK_JSON_EACH_190(macro, a, ...) macro(a) ZK_JSON_EACH_189(macro, __VA_ARGS__)
#define ZK_JSON_EACH_191(macro, a, ...) macro(a) ZK_JSON_EACH_190(macro, __VA_ARGS__)
#define ZK_JSON_EACH_192(macro, a, ...) macro(a) ZK_JSON_EACH_191(macro, __VA_ARGS__)
#define ZK_JSON_EACH_193(macro, a, ...) macro(a) ZK_JSON_EACH_192(macro, __VA_ARGS__)
#define ZK_JSON_EACH_194(macro, a, ...) macro(a) ZK_JSON_EACH_193(macro, __VA_ARGS__)
#define ZK_JSON_EACH_195(macro, a, ...) macro(a) ZK_JSON_EACH_194(macro, __VA_ARGS__)
#define ZK_JSON_EACH_196(macro, a, ...) macro(a) ZK_JSON_EACH_195(macro, __VA_ARGS__)
#define ZK_JSON_EACH_197(macro, a, ...) macro(a) ZK_JSON_EACH_196(macro, __VA_ARGS__)
#define ZK_JSON_EACH_198(macro, a, ...) macro(a) ZK_JSON_EACH_197(macro, __VA_ARGS__)
#define ZK_JSON_EACH_199(macro, a, ...) macro(a) ZK_JSON_EACH_198(macro, __VA_ARGS__)
#define ZK_JSON_EACH_200(macro, a, ...) macro(a) ZK_JSON_EACH_199(macro, __VA_ARGS__)
#define ZK_JSON_EACH_201(macro, a, ...) macro(a) ZK_JSON_EACH_200(macro, __VA_ARGS__)
#define ZK_JSON_EACH_202(macro, a, ...) macro(a) ZK_JSON_EACH_201(macro, __VA_ARGS__)
#define ZK_JSON_EACH_203(macro, a, ...) macro(a) ZK_JSON_EACH_202(macro, __VA_ARGS__)
#define ZK_JSON_EACH_204(macro, a, ...) macro(a) ZK_JSON_EACH_203(macro, __VA_ARGS__)
#define ZK_JSON_EACH_205(macro, a, ...) macro(a) ZK_JSON_EACH_204(macro, __VA_ARGS__)
#define ZK_JSON_EACH_206(macro, a, ...) macro(a) ZK_JSON_EACH_205(macro, __VA_ARGS__)
#define ZK_JSON_EACH_207(macro, a, ...) macro(a) ZK_JSON_EACH_206(macro, __VA_ARGS__)
#define ZK_JSON_EACH_208(macro, a, ...) macro(a) ZK_JSON_EACH_207(macro, __VA_ARGS__)
#define ZK_JSON_EACH_209(macro, a, ...) macro(a) ZK_JSON_EACH_208(macro, __VA_ARGS__)
#define ZK_JSON_EACH_210(macro, a, ...) macro(a) ZK_JSON_EACH_209(macro, __VA_ARGS__)
#define ZK_JSON_EACH_211(macro, a, ...) macro(a) ZK_JSON_EACH_210(macro, __VA_ARGS__)
#define ZK_JSON_EACH_212(macro, a, ...) macro(a) ZK_JSON_EACH_211(macro, __VA_ARGS__)
#define ZK_JSON_EACH_213(macro, a, ...) macro(a) ZK_JSON_EACH_212(macro, __VA_ARGS__)
#define ZK_JSON_EACH_214(macro, a, ...) macro(a) ZK_JSON_EACH_213(macro, __VA_ARGS__)
#define ZK_JSON_EACH_215(macro, a, ...) macro(a) ZK_JSON_EACH_214(macro, __VA_ARGS__)
#define ZK_JSON_EACH_216(macro, a, ...) macro(a) ZK_JSON_EACH_215(macro, __VA_ARGS__)
#define ZK_JSON_EACH_217(macro, a, ...) macro(a) ZK_JSON_EACH_216(macro, __VA_ARGS__)
#define ZK_JSON_EACH_218(macro, a, ...) macro(a) ZK_JSON_EACH_217(macro, __VA_ARGS__)
#define ZK_JSON_EACH_219(macro, a, ...) macro(a) ZK_JSON_EACH_218(macro, __VA_ARGS__)
#define ZK_JSON_EACH_220(macro, a, ...) macro(a) ZK_JSON_EACH_219(macro, __VA_ARGS__)
#define ZK_JSON_EACH_221(macro, a, ...) macro(a) ZK_JSON_EACH_220(macro, __VA_ARGS__)
#define ZK_JSON_EACH_222(macro, a, ...) macro(a) ZK_JSON_EACH_221(macro, __VA_ARGS__)
#define ZK_JSON_EACH_223(macro, a, ...) macro(a) ZK_JSON_EACH_222(macro, __VA_ARGS__)
#define ZK_JSON_EACH_224(macro, a, ...) macro(a) ZK_JSON_EACH_223(macro, __VA_ARGS__)
#define ZK_JSON_EACH_225(macro, a, ...) macro(a) ZK_JSON_EACH_224(macro, __VA_ARGS__)
#define ZK_JSON_EACH_226(macro, a, ...) macro(a) ZK_JSON_EACH_225(macro, __VA_ARGS__)
#define ZK_JSON_EACH_227(macro, a, ...) macro(a) ZK_JSON_EACH_226(macro, __VA_ARGS__)
#define ZK_JSON_EACH_228(macro, a, ...) macro(a) ZK_JSON_EACH_227(macro, __VA_ARGS__)
#define ZK_JSON_EACH_229(macro, a, ...) macro(a) ZK_JSON_EACH_228(macro, __VA_ARGS__)
#define ZK_JSON_EACH_230(macro, a, ...) macro(a) ZK_JSON_EACH_229(macro, __VA_ARGS__)
#define ZK_JSON_EACH_231(macro, a, ...) macro(a) ZK_JSON_EACH_230(macro, __VA_ARGS__)
#define ZK_JSON_EACH_232(macro, a, ...) macro(a) ZK_JSON_EACH_231(macro, __VA_ARGS__)
#define ZK_JSON_EACH_233(macro, a, ...) macro(a) ZK_JSON_EACH_232(macro, __VA_ARGS__)
#define ZK_JSON_EACH_234(macro, a, ...) macro(a) ZK_JSON_EACH_233(macro, __VA_ARGS__)
#define ZK_JSON_EACH_235(macro, a, ...) macro(a) ZK_JSON_EACH_234(macro, __VA_ARGS__)
#define ZK_JSON_EACH_236(macro, a, ...) macro(a) ZK_JSON_EACH_235(macro, __VA_ARGS__)
#define ZK_JSON_EACH_237(macro, a, ...) macro(a) ZK_JSON_EACH_236(macro, __VA_ARGS__)
#define ZK_JSON_EACH_238(macro, a, ...) macro(a) ZK_JSON_EACH_237(macro, __VA_ARGS__)
#define ZK_JSON_EACH_239(macro, a, ...) macro(a) ZK_JSON_EACH_238(macro, __VA_ARGS__)
#define ZK_JSON_EACH_240(macro, a, ...) macro(a) ZK_JSON_EACH_239(macro, __VA_ARGS__)
#define ZK_JSON_EACH_241(macro, a, ...) macro(a) ZK_JSON_EACH_240(macro, __VA_ARGS__)
#define ZK_JSON_EACH_242(macro, a, ...) macro(a) ZK_JSON_EACH_241(macro, __VA_ARGS__)
#define ZK_JSON_EACH_243(macro, a, ...) macro(a) ZK_JSON_EACH_242(macro, __VA_ARGS__)
#define ZK_JSON_EACH_244(macro, a, ...) macro(a) ZK_JSON_EACH_243(macro, __VA_ARGS__)
#define ZK_JSON_EACH_245(macro, a, ...) macro(a) ZK_JSON_EACH_244(macro, __VA_ARGS__)
#define ZK_JSON_EACH_246(macro, a, ...) macro(a) ZK_JSON_EACH_245(macro, __VA_ARGS__)
#define ZK_JSON_EACH_247(macro, a, ...) macro(a) ZK_JSON_EACH_246(macro, __VA_ARGS__)
#define ZK_JSON_EACH_248(macro, a, ...) macro(a) ZK_JSON_EACH_247(macro, __VA_ARGS__)
#define ZK_JSON_EACH_249(macro, a, ...) macro(a) ZK_JSON_EACH_248(macro, __VA_ARGS__)
#define ZK_JSON_EACH_250(macro, a, ...) macro(a) ZK_JSON_EACH_249(macro, __VA_ARGS__)
#define ZK_JSON_EACH_251(macro, a, ...) macro(a) ZK_JSON_EACH_250(macro, __VA_ARGS__)
#define ZK_JSON_EACH_252(macro, a, ...) macro(a) ZK_JSON_EACH_251(macro, __VA_ARGS__)
#define ZK_JSON_EACH_253(macro, a, ...) macro(a) ZK_JSON_EACH_252(macro, __VA_ARGS__)
#define ZK_JSON_EACH_254(macro, a, ...) macro(a) ZK_JSON_EACH_253(macro, __VA_ARGS__)
#define ZK_JSON_EACH_255(macro, a, ...) macro(a) ZK_JSON_EACH_254(macro, __VA_ARGS__)
#define ZK_JSON_EACH_256(macro, a, ...) macro(a) ZK_JSON_EACH_255(macro, __VA_ARGS__)

#define ZK_JSON_FIELD_ENTRY(field) ::engine::json::detail::Field(#field, &ZkSelf::field),

// Declares the JSON mapping of `Type` over the listed public fields.
#define ZK_RECORD(Type, ...)                                                                          \
    [[maybe_unused]] constexpr auto ZkRecordFields(const Type*) {                                     \
        using ZkSelf [[maybe_unused]] = Type;                                                         \
        return ::engine::json::detail::FieldList{ZK_JSON_FOR_EACH(ZK_JSON_FIELD_ENTRY, __VA_ARGS__)}; \
    }
