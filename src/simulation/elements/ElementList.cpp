/*
 * Builds the table that leads from a type number to an element's constants and function pointers.
 * A template constructs an element object, whose constructor fills in the inherited Element
 * fields, and appends only that base part to a vector. The builder calls it once for each of the
 * 186 classes, so a record's type number comes from nothing but the order of the calls. A new
 * element belongs at the end, with its header included here, because an insertion higher up
 * renumbers every record below it.
 */
#include "simulation/elements/ElementList.h"

#include "simulation/elements/Element_NONE.h"
#include "simulation/elements/Element_DUST.h"
#include "simulation/elements/Element_WATR.h"
#include "simulation/elements/Element_OIL.h"
#include "simulation/elements/Element_FIRE.h"
#include "simulation/elements/Element_STNE.h"
#include "simulation/elements/Element_LAVA.h"
#include "simulation/elements/Element_GUNP.h"
#include "simulation/elements/Element_NITR.h"
#include "simulation/elements/Element_CLNE.h"
#include "simulation/elements/Element_GAS.h"
#include "simulation/elements/Element_PLEX.h"
#include "simulation/elements/Element_GOO.h"
#include "simulation/elements/Element_ICEI.h"
#include "simulation/elements/Element_METL.h"
#include "simulation/elements/Element_SPRK.h"
#include "simulation/elements/Element_SNOW.h"
#include "simulation/elements/Element_WOOD.h"
#include "simulation/elements/Element_NEUT.h"
#include "simulation/elements/Element_PLUT.h"
#include "simulation/elements/Element_PLNT.h"
#include "simulation/elements/Element_ACID.h"
#include "simulation/elements/Element_VOID.h"
#include "simulation/elements/Element_WTRV.h"
#include "simulation/elements/Element_CNCT.h"
#include "simulation/elements/Element_DSTW.h"
#include "simulation/elements/Element_SALT.h"
#include "simulation/elements/Element_SLTW.h"
#include "simulation/elements/Element_DMND.h"
#include "simulation/elements/Element_BMTL.h"
#include "simulation/elements/Element_BRMT.h"
#include "simulation/elements/Element_PHOT.h"
#include "simulation/elements/Element_URAN.h"
#include "simulation/elements/Element_WAX.h"
#include "simulation/elements/Element_MWAX.h"
#include "simulation/elements/Element_PSCN.h"
#include "simulation/elements/Element_NSCN.h"
#include "simulation/elements/Element_LNTG.h"
#include "simulation/elements/Element_INSL.h"
#include "simulation/elements/Element_BHOL.h"
#include "simulation/elements/Element_WHOL.h"
#include "simulation/elements/Element_RBDM.h"
#include "simulation/elements/Element_LRBD.h"
#include "simulation/elements/Element_NTCT.h"
#include "simulation/elements/Element_SAND.h"
#include "simulation/elements/Element_GLAS.h"
#include "simulation/elements/Element_PTCT.h"
#include "simulation/elements/Element_BGLA.h"
#include "simulation/elements/Element_THDR.h"
#include "simulation/elements/Element_PLSM.h"
#include "simulation/elements/Element_ETRD.h"
#include "simulation/elements/Element_NICE.h"
#include "simulation/elements/Element_NBLE.h"
#include "simulation/elements/Element_BTRY.h"
#include "simulation/elements/Element_LCRY.h"
#include "simulation/elements/Element_STKM.h"
#include "simulation/elements/Element_SWCH.h"
#include "simulation/elements/Element_SMKE.h"
#include "simulation/elements/Element_DESL.h"
#include "simulation/elements/Element_COAL.h"
#include "simulation/elements/Element_LO2.h"
#include "simulation/elements/Element_O2.h"
#include "simulation/elements/Element_INWR.h"
#include "simulation/elements/Element_YEST.h"
#include "simulation/elements/Element_DYST.h"
#include "simulation/elements/Element_THRM.h"
#include "simulation/elements/Element_GLOW.h"
#include "simulation/elements/Element_BRCK.h"
#include "simulation/elements/Element_CFLM.h"
#include "simulation/elements/Element_FIRW.h"
#include "simulation/elements/Element_FUSE.h"
#include "simulation/elements/Element_FSEP.h"
#include "simulation/elements/Element_AMTR.h"
#include "simulation/elements/Element_BCOL.h"
#include "simulation/elements/Element_PCLN.h"
#include "simulation/elements/Element_HSWC.h"
#include "simulation/elements/Element_IRON.h"
#include "simulation/elements/Element_MORT.h"
#include "simulation/elements/Element_LIFE.h"
#include "simulation/elements/Element_DLAY.h"
#include "simulation/elements/Element_CO2.h"
#include "simulation/elements/Element_DRIC.h"
#include "simulation/elements/Element_CBNW.h"
#include "simulation/elements/Element_STOR.h"
#include "simulation/elements/Element_PVOD.h"
#include "simulation/elements/Element_CONV.h"
#include "simulation/elements/Element_CAUS.h"
#include "simulation/elements/Element_LIGH.h"
#include "simulation/elements/Element_TESC.h"
#include "simulation/elements/Element_DEST.h"
#include "simulation/elements/Element_SPNG.h"
#include "simulation/elements/Element_RIME.h"
#include "simulation/elements/Element_FOG.h"
#include "simulation/elements/Element_BCLN.h"
#include "simulation/elements/Element_LOVE.h"
#include "simulation/elements/Element_DEUT.h"
#include "simulation/elements/Element_WARP.h"
#include "simulation/elements/Element_PUMP.h"
#include "simulation/elements/Element_FWRK.h"
#include "simulation/elements/Element_PIPE.h"
#include "simulation/elements/Element_FRZZ.h"
#include "simulation/elements/Element_FRZW.h"
#include "simulation/elements/Element_GRAV.h"
#include "simulation/elements/Element_BIZR.h"
#include "simulation/elements/Element_BIZRG.h"
#include "simulation/elements/Element_BIZRS.h"
#include "simulation/elements/Element_INST.h"
#include "simulation/elements/Element_ISOZ.h"
#include "simulation/elements/Element_ISZS.h"
#include "simulation/elements/Element_PRTI.h"
#include "simulation/elements/Element_PRTO.h"
#include "simulation/elements/Element_PSTE.h"
#include "simulation/elements/Element_PSTS.h"
#include "simulation/elements/Element_ANAR.h"
#include "simulation/elements/Element_VINE.h"
#include "simulation/elements/Element_INVIS.h"
#include "simulation/elements/Element_116.h"
#include "simulation/elements/Element_SPAWN2.h"
#include "simulation/elements/Element_SPAWN.h"
#include "simulation/elements/Element_SHLD1.h"
#include "simulation/elements/Element_SHLD2.h"
#include "simulation/elements/Element_SHLD3.h"
#include "simulation/elements/Element_SHLD4.h"
#include "simulation/elements/Element_LOLZ.h"
#include "simulation/elements/Element_WIFI.h"
#include "simulation/elements/Element_FILT.h"
#include "simulation/elements/Element_ARAY.h"
#include "simulation/elements/Element_BRAY.h"
#include "simulation/elements/Element_STKM2.h"
#include "simulation/elements/Element_BOMB.h"
#include "simulation/elements/Element_C5.h"
#include "simulation/elements/Element_SING.h"
#include "simulation/elements/Element_QRTZ.h"
#include "simulation/elements/Element_PQRT.h"
#include "simulation/elements/Element_EMP.h"
#include "simulation/elements/Element_BREC.h"
#include "simulation/elements/Element_ELEC.h"
#include "simulation/elements/Element_ACEL.h"
#include "simulation/elements/Element_DCEL.h"
#include "simulation/elements/Element_BANG.h"
#include "simulation/elements/Element_IGNT.h"
#include "simulation/elements/Element_BOYL.h"
#include "simulation/elements/Element_GEL.h"
#include "simulation/elements/Element_TRON.h"
#include "simulation/elements/Element_TTAN.h"
#include "simulation/elements/Element_EXOT.h"
#include "simulation/elements/Element_146.h"
#include "simulation/elements/Element_EMBR.h"
#include "simulation/elements/Element_H2.h"
#include "simulation/elements/Element_SOAP.h"
#include "simulation/elements/Element_NBHL.h"
#include "simulation/elements/Element_NWHL.h"
#include "simulation/elements/Element_MERC.h"
#include "simulation/elements/Element_PBCN.h"
#include "simulation/elements/Element_GPMP.h"
#include "simulation/elements/Element_CLST.h"
#include "simulation/elements/Element_WIRE.h"
#include "simulation/elements/Element_GBMB.h"
#include "simulation/elements/Element_FIGH.h"
#include "simulation/elements/Element_FRAY.h"
#include "simulation/elements/Element_RPEL.h"
#include "simulation/elements/Element_PPIP.h"
#include "simulation/elements/Element_DTEC.h"
#include "simulation/elements/Element_DMG.h"
#include "simulation/elements/Element_TSNS.h"
#include "simulation/elements/Element_VIBR.h"
#include "simulation/elements/Element_BVBR.h"
#include "simulation/elements/Element_CRAY.h"
#include "simulation/elements/Element_PSTN.h"
#include "simulation/elements/Element_FRME.h"
#include "simulation/elements/Element_GOLD.h"
#include "simulation/elements/Element_TUNG.h"
#include "simulation/elements/Element_PSNS.h"
#include "simulation/elements/Element_PROT.h"
#include "simulation/elements/Element_VIRS.h"
#include "simulation/elements/Element_VRSS.h"
#include "simulation/elements/Element_VRSG.h"
#include "simulation/elements/Element_GRVT.h"
#include "simulation/elements/Element_DRAY.h"
#include "simulation/elements/Element_CRMC.h"
#include "simulation/elements/Element_HEAC.h"
#include "simulation/elements/Element_SAWD.h"
#include "simulation/elements/Element_POLO.h"
#include "simulation/elements/Element_RFRG.h"
#include "simulation/elements/Element_RFGL.h"
#include "simulation/elements/Element_LSNS.h"

namespace
{
// Appends the plain record of a freshly built element class.
template <typename ElementClass> void Append(std::vector<Element> &list)
{
    // Default construction does the work: as in Element_ACID, the constructor assigns the names,
    // the physical constants and the Update and Graphics pointers. A class added to the list
    // therefore needs a public default constructor. The object lives only until the end of this
    // call.
    ElementClass instance;
    // The vector stores plain Element values, so a data member added by a derived class would be
    // lost here. Behaviour survives the copy because the Element fields hold it as pointers to
    // static functions, for example Element_ACEL::Update, which need no object of the derived
    // class.
    list.push_back(static_cast<const Element &>(instance));
}
} // namespace

// Runs all the constructors again on each call, so two results are separate vectors and a change
// to a record in one leaves the other as built. The index is the number of Append calls made
// before: Element_ACID is preceded by 21 calls, numbers 0 to 20, and so becomes entry 21. Swapping
// two lines still compiles but exchanges the numbers of the two elements.
std::vector<Element> BuildElementList()
{
    // Starts empty, since the first record must land at index 0; giving the vector a size here
    // would put blank records in front and shift the whole table. It may reallocate while it
    // grows, so a pointer or reference to an earlier entry must not be kept across an Append.
    std::vector<Element> list;
    // Zero in the particle map means that no particle is there, and updates such as acid's skip
    // it. The slot still needs a record, as otherwise DUST would become type 0.
    Append<Element_NONE>(list); // 0
    Append<Element_DUST>(list); // 1
    Append<Element_WATR>(list); // 2
    Append<Element_OIL>(list); // 3
    Append<Element_FIRE>(list); // 4
    Append<Element_STNE>(list); // 5
    Append<Element_LAVA>(list); // 6
    // Acid's update singles out this type and those at 8, 11, 41 and 42 through their PT_
    // constants, so these entries must stay at the numbers the constants give.
    Append<Element_GUNP>(list); // 7
    Append<Element_NITR>(list); // 8
    // CLNE here and PCLN at 74 share one rule in acid's update: acid does not dissolve them, and
    // acid with a life of 50 or less is removed beside them.
    Append<Element_CLNE>(list); // 9
    Append<Element_GAS>(list); // 10
    Append<Element_PLEX>(list); // 11
    Append<Element_GOO>(list); // 12
    Append<Element_ICEI>(list); // 13
    Append<Element_METL>(list); // 14
    Append<Element_SPRK>(list); // 15
    Append<Element_SNOW>(list); // 16
    Append<Element_WOOD>(list); // 17
    Append<Element_NEUT>(list); // 18
    Append<Element_PLUT>(list); // 19
    Append<Element_PLNT>(list); // 20
    // Entry 21 carries the pointers to Element_ACID::Update and Element_ACID::Graphics, which is
    // how the type number leads to that code.
    Append<Element_ACID>(list); // 21
    Append<Element_VOID>(list); // 22
    // Contact with this type can turn acid into CAUS, the entry at 86.
    Append<Element_WTRV>(list); // 23
    Append<Element_CNCT>(list); // 24
    Append<Element_DSTW>(list); // 25
    Append<Element_SALT>(list); // 26
    Append<Element_SLTW>(list); // 27
    Append<Element_DMND>(list); // 28
    Append<Element_BMTL>(list); // 29
    Append<Element_BRMT>(list); // 30
    Append<Element_PHOT>(list); // 31
    Append<Element_URAN>(list); // 32
    Append<Element_WAX>(list); // 33
    Append<Element_MWAX>(list); // 34
    Append<Element_PSCN>(list); // 35
    Append<Element_NSCN>(list); // 36
    Append<Element_LNTG>(list); // 37
    Append<Element_INSL>(list); // 38
    // BHOL and WHOL take 39 and 40, while the similarly named NBHL and NWHL come much later, at
    // 150 and 151.
    Append<Element_BHOL>(list); // 39
    Append<Element_WHOL>(list); // 40
    Append<Element_RBDM>(list); // 41
    Append<Element_LRBD>(list); // 42
    Append<Element_NTCT>(list); // 43
    Append<Element_SAND>(list); // 44
    // Acid looks for this type between itself and its target before it dissolves anything.
    Append<Element_GLAS>(list); // 45
    Append<Element_PTCT>(list); // 46
    Append<Element_BGLA>(list); // 47
    Append<Element_THDR>(list); // 48
    Append<Element_PLSM>(list); // 49
    Append<Element_ETRD>(list); // 50
    Append<Element_NICE>(list); // 51
    Append<Element_NBLE>(list); // 52
    Append<Element_BTRY>(list); // 53
    Append<Element_LCRY>(list); // 54
    // STKM is 55 but STKM2 is 128. Related names are not kept together, so the list cannot be
    // sorted by name or by theme without changing type numbers.
    Append<Element_STKM>(list); // 55
    Append<Element_SWCH>(list); // 56
    Append<Element_SMKE>(list); // 57
    Append<Element_DESL>(list); // 58
    Append<Element_COAL>(list); // 59
    Append<Element_LO2>(list); // 60
    Append<Element_O2>(list); // 61
    Append<Element_INWR>(list); // 62
    Append<Element_YEST>(list); // 63
    Append<Element_DYST>(list); // 64
    Append<Element_THRM>(list); // 65
    Append<Element_GLOW>(list); // 66
    Append<Element_BRCK>(list); // 67
    Append<Element_CFLM>(list); // 68
    Append<Element_FIRW>(list); // 69
    Append<Element_FUSE>(list); // 70
    Append<Element_FSEP>(list); // 71
    Append<Element_AMTR>(list); // 72
    Append<Element_BCOL>(list); // 73
    Append<Element_PCLN>(list); // 74
    Append<Element_HSWC>(list); // 75
    Append<Element_IRON>(list); // 76
    Append<Element_MORT>(list); // 77
    // The legacy number 146 is mapped to this type, so the two entries have to be considered
    // together when either is changed.
    Append<Element_LIFE>(list); // 78
    Append<Element_DLAY>(list); // 79
    Append<Element_CO2>(list); // 80
    Append<Element_DRIC>(list); // 81
    Append<Element_CBNW>(list); // 82
    Append<Element_STOR>(list); // 83
    Append<Element_PVOD>(list); // 84
    Append<Element_CONV>(list); // 85
    Append<Element_CAUS>(list); // 86
    Append<Element_LIGH>(list); // 87
    Append<Element_TESC>(list); // 88
    Append<Element_DEST>(list); // 89
    Append<Element_SPNG>(list); // 90
    Append<Element_RIME>(list); // 91
    Append<Element_FOG>(list); // 92
    Append<Element_BCLN>(list); // 93
    Append<Element_LOVE>(list); // 94
    Append<Element_DEUT>(list); // 95
    Append<Element_WARP>(list); // 96
    Append<Element_PUMP>(list); // 97
    Append<Element_FWRK>(list); // 98
    Append<Element_PIPE>(list); // 99
    Append<Element_FRZZ>(list); // 100
    Append<Element_FRZW>(list); // 101
    Append<Element_GRAV>(list); // 102
    // These three names differ only in their suffix and run plain, G, S. The group that starts
    // with VIRS at 174 runs plain, S, G instead, so the order of one group cannot be carried over
    // to the other.
    Append<Element_BIZR>(list); // 103
    Append<Element_BIZRG>(list); // 104
    Append<Element_BIZRS>(list); // 105
    Append<Element_INST>(list); // 106
    Append<Element_ISOZ>(list); // 107
    Append<Element_ISZS>(list); // 108
    Append<Element_PRTI>(list); // 109
    Append<Element_PRTO>(list); // 110
    Append<Element_PSTE>(list); // 111
    Append<Element_PSTS>(list); // 112
    Append<Element_ANAR>(list); // 113
    Append<Element_VINE>(list); // 114
    Append<Element_INVIS>(list); // 115
    // The class is named after its number, which makes this line a handy check of the sequence:
    // exactly 116 calls must come before it. Its record is enabled although MenuVisible is 0, and
    // it fills its slot like any other entry.
    Append<Element_116>(list); // 116
    // SPAWN2 comes before SPAWN, at 117 and 118. The order looks reversed but it sets the numbers,
    // so putting the names in their natural order would exchange the two types.
    Append<Element_SPAWN2>(list); // 117
    Append<Element_SPAWN>(list); // 118
    // The four SHLD records are consecutive, so the digit plus 118 gives the type: SHLD1 is 119
    // and SHLD4 is 122.
    Append<Element_SHLD1>(list); // 119
    Append<Element_SHLD2>(list); // 120
    Append<Element_SHLD3>(list); // 121
    Append<Element_SHLD4>(list); // 122
    Append<Element_LOLZ>(list); // 123
    Append<Element_WIFI>(list); // 124
    Append<Element_FILT>(list); // 125
    Append<Element_ARAY>(list); // 126
    Append<Element_BRAY>(list); // 127
    Append<Element_STKM2>(list); // 128
    Append<Element_BOMB>(list); // 129
    Append<Element_C5>(list); // 130
    Append<Element_SING>(list); // 131
    Append<Element_QRTZ>(list); // 132
    Append<Element_PQRT>(list); // 133
    Append<Element_EMP>(list); // 134
    Append<Element_BREC>(list); // 135
    Append<Element_ELEC>(list); // 136
    // ACEL and DCEL are separate entries although they share one Graphics function. Two records
    // may hold the same pointer, since the type number and the remaining fields tell them apart.
    Append<Element_ACEL>(list); // 137
    Append<Element_DCEL>(list); // 138
    Append<Element_BANG>(list); // 139
    Append<Element_IGNT>(list); // 140
    Append<Element_BOYL>(list); // 141
    Append<Element_GEL>(list); // 142
    Append<Element_TRON>(list); // 143
    Append<Element_TTAN>(list); // 144
    Append<Element_EXOT>(list); // 145
    // A record with Enabled at 0 still has to be appended. Leaving it out would move EMBR from 147
    // to 146 and every later element down by one, ending with LSNS at 184.
    Append<Element_146>(list); // 146
    Append<Element_EMBR>(list); // 147
    Append<Element_H2>(list); // 148
    Append<Element_SOAP>(list); // 149
    Append<Element_NBHL>(list); // 150
    Append<Element_NWHL>(list); // 151
    Append<Element_MERC>(list); // 152
    Append<Element_PBCN>(list); // 153
    Append<Element_GPMP>(list); // 154
    Append<Element_CLST>(list); // 155
    Append<Element_WIRE>(list); // 156
    Append<Element_GBMB>(list); // 157
    Append<Element_FIGH>(list); // 158
    Append<Element_FRAY>(list); // 159
    Append<Element_RPEL>(list); // 160
    Append<Element_PPIP>(list); // 161
    Append<Element_DTEC>(list); // 162
    Append<Element_DMG>(list); // 163
    Append<Element_TSNS>(list); // 164
    Append<Element_VIBR>(list); // 165
    Append<Element_BVBR>(list); // 166
    Append<Element_CRAY>(list); // 167
    Append<Element_PSTN>(list); // 168
    Append<Element_FRME>(list); // 169
    Append<Element_GOLD>(list); // 170
    Append<Element_TUNG>(list); // 171
    Append<Element_PSNS>(list); // 172
    Append<Element_PROT>(list); // 173
    Append<Element_VIRS>(list); // 174
    Append<Element_VRSS>(list); // 175
    Append<Element_VRSG>(list); // 176
    Append<Element_GRVT>(list); // 177
    Append<Element_DRAY>(list); // 178
    Append<Element_CRMC>(list); // 179
    Append<Element_HEAC>(list); // 180
    Append<Element_SAWD>(list); // 181
    Append<Element_POLO>(list); // 182
    Append<Element_RFRG>(list); // 183
    Append<Element_RFGL>(list); // 184
    // The last index is 185, which makes 186 records; the next element would follow this line and
    // get number 186. WallBlocks masks a type with 0xFF before its lookup, so numbers above 255
    // would not reach their own record there.
    Append<Element_LSNS>(list); // 185
    // The local vector is moved out or built directly in the caller's object, so the records are
    // not copied once more and the caller owns them.
    return list;
}
