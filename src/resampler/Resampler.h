// A separable filtering resampler for one channel of float samples.
//
// The caller feeds source scan lines one at a time (put_line) and takes each destination
// line (NextOutputLine) as soon as the source lines it depends on have arrived. Per axis
// the contributing source samples of every destination sample and their normalised
// weights are computed once (the contributor lists, which other resamplers of the same
// sizes can share); only source lines still needed are kept, in a bounded scan buffer;
// and the horizontal pass runs before or after the vertical one, whichever costs fewer
// multiplications.
#pragma once

#include <cstdint>

#include "resampler/ResamplerFilters.h"

class Resampler
{
public:
    using Sample = Resample_Real;

    struct Contrib
    {
        Resample_Real weight;
        std::uint16_t pixel; // source index, already mapped into the image
    };

    struct Contrib_List
    {
        std::uint16_t n;
        Contrib *p; // n contributors in the axis's one pool
    };

    // How a source index outside 0 .. size − 1 is brought back into the image.
    enum Boundary_Op
    {
        BOUNDARY_WRAP = 0,
        BOUNDARY_REFLECT = 1,
        BOUNDARY_CLAMP = 2,
    };

    enum Status
    {
        STATUS_OKAY = 0,
        STATUS_OUT_OF_MEMORY = 1,
        STATUS_BAD_FILTER_NAME = 2,
        STATUS_SCAN_BUFFER_FULL = 3,
    };

    // Source lines held at once at most.
    static constexpr int MAX_SCAN_BUF_SIZE = 16384;

    // Every size must be at least 1. Finished samples are clamped to [sample_low,
    // sample_high] when sample_low < sample_high. A null filter name means "lanczos4".
    // Lists given by the caller (from GetContribLists of a resampler of the same sizes)
    // are used as they are and stay the caller's; missing ones are built here.
    Resampler(int src_x, int src_y, int dst_x, int dst_y, Boundary_Op boundary_op = BOUNDARY_CLAMP,
              Resample_Real sample_low = 0.0f, Resample_Real sample_high = 0.0f, const char *Pfilter_name = nullptr,
              Contrib_List *Pclist_x = nullptr, Contrib_List *Pclist_y = nullptr, Resample_Real filter_x_scale = 1.0f,
              Resample_Real filter_y_scale = 1.0f, Resample_Real src_x_ofs = 0.0f, Resample_Real src_y_ofs = 0.0f);
    ~Resampler();
    Resampler(const Resampler &) = delete;
    Resampler &operator=(const Resampler &) = delete;

    // Feeds the next source line of src_x samples. False when every source line has been
    // fed, when the scan buffer is full (status 3), memory runs out (status 1) or the
    // resampler was not built.
    bool put_line(const Sample *Psrc);

    // The next destination line of dst_x samples, valid until the next call; null while
    // a source line it needs has not arrived, and once every line has been produced.
    const Sample *NextOutputLine();

    // Starts another image of the same sizes (only on a sound resampler).
    void Reset();

    Status status() const { return m_status; }

    // The x and y contributor lists, to share with other resamplers of the same sizes.
    void GetContribLists(Contrib_List *&Pclist_x, Contrib_List *&Pclist_y) const
    {
        Pclist_x = m_Pclist_x;
        Pclist_y = m_Pclist_y;
    }

    // True when the horizontal pass runs on each destination line after the vertical
    // pass, false when it runs on each source line as it arrives.
    bool DelaysXPass() const { return m_delay_x_resample; }

    static int GetFilterCount();
    // The filter's name, or null outside 0 .. GetFilterCount() − 1.
    static const char *GetFilterName(int filter_num);

    // Where source index j of an axis of size src_x lands under the boundary op.
    static int reflect(int j, int src_x, Boundary_Op boundary_op);

    // The contributor lists of one axis from src_x to dst_x samples: dst_x lists over one
    // pool, released together with FreeContribList. Null when a sample would have no
    // contributor or memory runs out.
    static Contrib_List *make_clist(int src_x, int dst_x, Boundary_Op boundary_op,
                                    Resample_Real (*Pfilter)(Resample_Real), Resample_Real filter_support,
                                    Resample_Real filter_scale, Resample_Real src_ofs);
    static void FreeContribList(Contrib_List *Pclist);

private:
    struct Scan_Buf
    {
        int scan_buf_y[MAX_SCAN_BUF_SIZE];         // source row held, −1 for a free slot
        Sample *scan_buf_l[MAX_SCAN_BUF_SIZE];     // the slot's line, kept once allocated
    };

    void resample_x(Sample *Pdst, const Sample *Psrc);
    void resample_y(Sample *Pdst);
    void clamp(Sample *Pdst, int n);
    void count_needed_rows();
    void release();

    int m_resample_src_x, m_resample_src_y;
    int m_resample_dst_x, m_resample_dst_y;
    Boundary_Op m_boundary_op;
    Resample_Real m_lo, m_hi;

    Contrib_List *m_Pclist_x = nullptr, *m_Pclist_y = nullptr;
    bool m_clist_x_forced = false, m_clist_y_forced = false; // supplied by the caller

    int *m_Psrc_y_count = nullptr;          // destination rows still needing each source row
    unsigned char *m_Psrc_y_flag = nullptr; // the source row is buffered
    Scan_Buf *m_Pscan_buf = nullptr;

    int m_intermediate_x = 0;
    bool m_delay_x_resample = false;
    Sample *m_Pdst_buf = nullptr;
    Sample *m_Ptmp_buf = nullptr; // one source-width line, only with the x pass delayed

    int m_cur_src_y = 0;
    int m_cur_dst_y = 0;
    Status m_status = STATUS_OKAY;
};

// Ends the program when a row index v is outside 0 .. h − 1.
void resampler_range_check(int v, int h);
