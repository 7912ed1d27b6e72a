// The library's one source file, compiled for three levels and two layouts. Everything in a unit
// but its table has internal linkage, or the linker could give one level another level's code.
#include "tables/entries.h"
#include "tables/table.h"

namespace sint8_rgba {
namespace {

namespace slot = LAYOUT_NAME;

#if UNIT_IS_TRANSPOSED
constexpr void addSinglePixelEntries(FunctionTable& table) {
  table.set(slot::read_2d_ff, read_2d_ff);
  table.set(slot::read_2d_if, read_2d_if);
  table.set(slot::read_2d_uf, read_2d_uf);
  table.set(slot::read_2d_fi, read_2d_fi);
  table.set(slot::read_2d_ii, read_2d_ii);
  table.set(slot::read_2d_ui, read_2d_ui);
  table.set(slot::read_3d_ff, read_3d_ff);
  table.set(slot::read_3d_if, read_3d_if);
  table.set(slot::read_3d_uf, read_3d_uf);
  table.set(slot::read_3d_fi, read_3d_fi);
  table.set(slot::read_3d_ii, read_3d_ii);
  table.set(slot::read_3d_ui, read_3d_ui);
  table.set(slot::read_2d_arr_ff, read_2d_arr_ff);
  table.set(slot::read_2d_arr_if, read_2d_arr_if);
  table.set(slot::read_2d_arr_uf, read_2d_arr_uf);
  table.set(slot::read_2d_arr_fi, read_2d_arr_fi);
  table.set(slot::read_2d_arr_ii, read_2d_arr_ii);
  table.set(slot::read_2d_arr_ui, read_2d_arr_ui);

  // A 1D image is read as a 2D image of one row, but for the samplers with entries of their own.
  table.set(slot::read_1d_ff, read_2d_ff);
  table.set(slot::read_1d_ff, read_1d_ff);
  table.set(slot::read_1d_arr_ff, read_2d_arr_ff);
  table.set(slot::read_1d_arr_ff, read_1d_arr_ff);

  // This sampler breaks two rules, and these two blocks name the other one. Hosts may rely on it.
  constexpr SamplerIndex kOdd{Coords::unnormalized, FilterMode::linear, clamp_mirrored_repeat};
  table.slots[slot::read_3d_if[kOdd].number] = clamp_mirrored_repeat_must_use_normalized_coords;
  table.slots[slot::read_2d_arr_if[kOdd].number] = clamp_mirrored_repeat_must_use_normalized_coords;

  table.set(slot::write_2d_fi, write_2d_fi_clamp_none);
  table.set(slot::write_2d_ii, write_2d_ii_clamp_none);
  table.set(slot::write_2d_ui, write_2d_ui_clamp_none);
  table.set(slot::write_3d_fi, write_3d_fi_clamp_none);
  table.set(slot::write_3d_ii, write_3d_ii_clamp_none);
  table.set(slot::write_3d_ui, write_3d_ui_clamp_none);
  table.set(slot::convert_pixel, convert_pixel);
}
#endif

constexpr FunctionTable makeTable() {
  FunctionTable table;
  table.set(slot::read4_2d_ff, read4_2d_ff);
  table.set(slot::read4_3d_ff, read4_3d_ff);
  table.set(slot::read8_2d_ff, read8_2d_ff);
  table.set(slot::read_array_2d_ff, read_array_2d_ff);
  table.set(slot::write4_2d_fi, write4_2d_fi_clamp_none);
  table.set(slot::write8_2d_fi, write8_2d_fi_clamp_none);
  table.set(slot::write_array_2d_fi, write_array_2d_fi_clamp_none);
#if UNIT_IS_TRANSPOSED
  table.set(slot::write8_array_2d_fi, write8_array_2d_fi_clamp_none);
  addSinglePixelEntries(table);
#endif
  return table;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] const FunctionTable kTable asm(TABLE_SYMBOL);
constinit const FunctionTable kTable = makeTable();

}  // namespace sint8_rgba
