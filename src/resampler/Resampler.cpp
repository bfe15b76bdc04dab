// The separable resampler: contributor lists, the scan buffer and the two passes.
#include "resampler/Resampler.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// Internal consistency checks stay on in every build: a broken invariant here means
// reading or writing outside a line, so the program ends instead.
[[noreturn]] void AssertionFailed(const char *expression, const char *file, int line)
{
    std::fprintf(stderr, "Resampler assertion failed: %s (%s:%d)\n", expression, file, line);
    std::abort();
}
} // namespace

#define RESAMPLER_ASSERT(x) ((x) ? (void)0 : AssertionFailed(#x, __FILE__, __LINE__))

void resampler_range_check(int v, int h)
{
    RESAMPLER_ASSERT((v >= 0) && (v < h));
}

// Brings an index into 0 .. src_x − 1 for a src_x of at least 1. With 5 samples, −2 becomes 2 by
// reflecting, 3 by wrapping and 0 by clamping; 6 becomes 3, 1 and 4.
int Resampler::reflect(int j, int src_x, Boundary_Op boundary_op)
{
    if (j < 0)
    {
        switch (boundary_op)
        {
        case BOUNDARY_REFLECT:
            // Mirrors around sample 0 without repeating it, so −1 gives 1. An index whose mirror
            // image would pass the far edge lands on the last sample: −7 of 5 samples gives 4.
            return -j < src_x ? -j : src_x - 1;
        case BOUNDARY_WRAP:
        {
            // An exact multiple of the size leaves 0 and is answered with 0, because src_x − 0
            // would be one past the end. With 5 samples, −5 gives 0 and −7 gives 5 − 2 = 3.
            const int n = -j % src_x;
            return n == 0 ? 0 : src_x - n;
        }
        default:
            return 0;
        }
    }
    if (j >= src_x)
    {
        switch (boundary_op)
        {
        case BOUNDARY_REFLECT:
        {
            // On this side the edge sample is repeated: with 5 samples, 5, 6 and 7 give 4, 3 and
            // 2. From 10 on the result is negative and is held at 0.
            const int n = (src_x - j) + (src_x - 1);
            return n < 0 ? 0 : n;
        }
        case BOUNDARY_WRAP:
            return j % src_x;
        default:
            return src_x - 1;
        }
    }
    return j;
}

// Goes over the destination samples twice: first to add up the candidate ranges and size the pool,
// then to evaluate the kernel and write the contributors. Both rounds use the same centre and
// range functions, so what the second writes fits what the first reserved.
Resampler::Contrib_List *Resampler::make_clist(int src_x, int dst_x, Boundary_Op boundary_op,
                                               Resample_Real (*Pfilter)(Resample_Real), Resample_Real filter_support,
                                               Resample_Real filter_scale, Resample_Real src_ofs)
{
    // Contributor indexes and counts are 16-bit.
    if (src_x < 1 || dst_x < 1 || src_x > 65536)
        return nullptr;
    const double scale = double(dst_x) / double(src_x);
    double half_width, factor;
    if (scale < 1.0)
    {
        // Shrinking widens the kernel so that every source sample contributes.
        half_width = (double(filter_support) / scale) * double(filter_scale);
        factor = scale / double(filter_scale);
    }
    else
    {
        half_width = double(filter_support) * double(filter_scale);
        factor = 1.0 / double(filter_scale);
    }
    // Maps the centre of a destination sample into source coordinates, where sample j is centred
    // on j. Going from 4 to 2 samples, samples 0 and 1 land on 0.5 and 2.5, midway between the
    // source samples they merge.
    auto centre = [&](int i) { return (double(i) + 0.5) / scale - 0.5 + double(src_ofs); };
    auto left_of = [&](double p) { return static_cast<long long>(std::floor(p - half_width)); };
    auto right_of = [&](double p) { return static_cast<long long>(std::ceil(p + half_width)); };

    std::ptrdiff_t total = 0;
    for (int i = 0; i < dst_x; i++)
    {
        const double p = centre(i);
        total += std::ptrdiff_t(right_of(p) - left_of(p) + 1);
    }

    Contrib_List *Pclist = new (std::nothrow) Contrib_List[dst_x];
    Contrib *Pcpool = new (std::nothrow) Contrib[total];
    if (!Pclist || !Pcpool)
    {
        delete[] Pclist;
        delete[] Pcpool;
        return nullptr;
    }
    auto fail = [&]() -> Contrib_List *
    {
        delete[] Pclist;
        delete[] Pcpool;
        return nullptr;
    };
    Contrib *Pcpool_next = Pcpool;
    for (int i = 0; i < dst_x; i++)
    {
        const double p = centre(i);
        const long long left = left_of(p), right = right_of(p);
        auto kernel = [&](long long j) { return double(Pfilter(Resample_Real((p - double(j)) * factor))); };

        // The raw sum comes first because each weight is divided by it, so that a constant line
        // keeps its value. From 4 to 2 samples with the tent, sample 0 reads 0.25, 0.75, 0.75,
        // 0.25 at j = −1 to 2; the sum is 2 and the weights become 0.125, 0.375, 0.375, 0.125.
        double sum = 0.0;
        for (long long j = left; j <= right; j++)
            sum += kernel(j);
        if (sum == 0.0)
        {
            // The kernel misses every source sample: this sample has no contributor.
            return fail();
        }
        const double norm = 1.0 / sum;

        Contrib_List &list = Pclist[i];
        list.n = 0;
        list.p = Pcpool_next;
        double total_weight = 0.0;
        Resample_Real max_weight = 0.0f;
        int max_k = -1;
        for (long long j = left; j <= right; j++)
        {
            const Resample_Real weight = Resample_Real(kernel(j) * norm);
            if (weight == 0.0f)
                continue;
            if (list.n == 0xFFFF)
                return fail();
            const int n = reflect(int(j), src_x, boundary_op);
            list.p[list.n].pixel = std::uint16_t(n);
            list.p[list.n].weight = weight;
            total_weight += double(weight);
            if (max_k < 0 || weight > max_weight)
            {
                max_weight = weight;
                max_k = list.n;
            }
            list.n++;
        }
        // Lists lie back to back, the next one starting after the entries actually used. The first
        // list therefore starts at the pool itself, which FreeContribList depends on.
        Pcpool_next += list.n;
        RESAMPLER_ASSERT((Pcpool_next - Pcpool) <= total);

        if (list.n == 0)
            return fail();
        // Rounding leaves the weights a little off 1; the largest one absorbs it.
        if (total_weight != 1.0)
            list.p[max_k].weight += Resample_Real(1.0 - total_weight);
    }
    return Pclist;
}

void Resampler::FreeContribList(Contrib_List *Pclist)
{
    if (!Pclist)
        return;
    delete[] Pclist[0].p; // the start of the pool
    delete[] Pclist;
}

// Each failure sets m_status and returns early; put_line, NextOutputLine and Reset then do
// nothing. The contributor lists must exist before the row counts and the cost estimate, which
// both read them.
Resampler::Resampler(int src_x, int src_y, int dst_x, int dst_y, Boundary_Op boundary_op, Resample_Real sample_low,
                     Resample_Real sample_high, const char *Pfilter_name, Contrib_List *Pclist_x,
                     Contrib_List *Pclist_y, Resample_Real filter_x_scale, Resample_Real filter_y_scale,
                     Resample_Real src_x_ofs, Resample_Real src_y_ofs)
    : m_resample_src_x(src_x), m_resample_src_y(src_y), m_resample_dst_x(dst_x), m_resample_dst_y(dst_y),
      m_boundary_op(boundary_op), m_lo(sample_low), m_hi(sample_high)
{
    RESAMPLER_ASSERT((src_x > 0) && (src_y > 0) && (dst_x > 0) && (dst_y > 0));

    m_Pdst_buf = new (std::nothrow) Sample[dst_x];
    if (!m_Pdst_buf)
    {
        m_status = STATUS_OUT_OF_MEMORY;
        return;
    }

    const ResamplerFilter *filter = FindResamplerFilter(Pfilter_name ? Pfilter_name : "lanczos4");
    if (!filter)
    {
        m_status = STATUS_BAD_FILTER_NAME;
        return;
    }

    if (Pclist_x)
    {
        // The flag keeps release from freeing lists that belong elsewhere. If another resampler
        // built them, that one has to outlive this one, since its destructor frees them.
        m_Pclist_x = Pclist_x;
        m_clist_x_forced = true;
    }
    else if (!(m_Pclist_x = make_clist(src_x, dst_x, boundary_op, filter->func, filter->support, filter_x_scale,
                                       src_x_ofs)))
    {
        m_status = STATUS_OUT_OF_MEMORY;
        return;
    }
    if (Pclist_y)
    {
        m_Pclist_y = Pclist_y;
        m_clist_y_forced = true;
    }
    else if (!(m_Pclist_y = make_clist(src_y, dst_y, boundary_op, filter->func, filter->support, filter_y_scale,
                                       src_y_ofs)))
    {
        m_status = STATUS_OUT_OF_MEMORY;
        return;
    }

    m_Psrc_y_count = new (std::nothrow) int[src_y];
    m_Psrc_y_flag = new (std::nothrow) unsigned char[src_y];
    m_Pscan_buf = new (std::nothrow) Scan_Buf;
    if (!m_Psrc_y_count || !m_Psrc_y_flag || !m_Pscan_buf)
    {
        m_status = STATUS_OUT_OF_MEMORY;
        return;
    }
    count_needed_rows();
    for (int i = 0; i < MAX_SCAN_BUF_SIZE; i++)
    {
        m_Pscan_buf->scan_buf_y[i] = -1;
        m_Pscan_buf->scan_buf_l[i] = nullptr;
    }

    // Each contributor costs one multiplication; vertical work counts 4/3 for its
    // scattered reads.
    long long x_ops = 0, y_ops = 0;
    for (int i = 0; i < dst_x; i++)
        x_ops += m_Pclist_x[i].n;
    for (int i = 0; i < dst_y; i++)
        y_ops += m_Pclist_y[i].n;
    // The first order filters src_y lines horizontally and dst_x columns vertically, the second
    // src_x columns and then dst_y lines. With the tent from 100×100 to 200×50, x_ops is 400 and
    // y_ops 200, which gives 93333 against 46666, so the x pass is delayed.
    const long long xy_ops = x_ops * src_y + (4 * y_ops * dst_x) / 3;
    const long long yx_ops = (4 * y_ops * src_x) / 3 + x_ops * dst_y;
    if (xy_ops > yx_ops || (xy_ops == yx_ops && src_x < dst_x))
    {
        m_delay_x_resample = true;
        m_intermediate_x = src_x;
        m_Ptmp_buf = new (std::nothrow) Sample[src_x];
        if (!m_Ptmp_buf)
            m_status = STATUS_OUT_OF_MEMORY;
    }
    else
    {
        m_delay_x_resample = false;
        m_intermediate_x = dst_x;
    }
}

Resampler::~Resampler()
{
    release();
}

// Slots marked free are visited too, because they may still own their line memory.
void Resampler::release()
{
    if (m_Pscan_buf)
        for (Sample *&line : m_Pscan_buf->scan_buf_l)
        {
            delete[] line;
            line = nullptr;
        }
    delete m_Pscan_buf;
    m_Pscan_buf = nullptr;
    if (!m_clist_x_forced)
        FreeContribList(m_Pclist_x);
    if (!m_clist_y_forced)
        FreeContribList(m_Pclist_y);
    m_Pclist_x = m_Pclist_y = nullptr;
    delete[] m_Psrc_y_count;
    delete[] m_Psrc_y_flag;
    delete[] m_Pdst_buf;
    delete[] m_Ptmp_buf;
    m_Psrc_y_count = nullptr;
    m_Psrc_y_flag = nullptr;
    m_Pdst_buf = m_Ptmp_buf = nullptr;
}

// Counts contributor entries, not distinct destination rows: a row listed twice in one list counts
// twice, and resample_y takes one off per entry. From 4 to 2 rows with the clamped tent the lists
// hold 0, 0, 1, 2 and 1, 2, 3, 3, so each row starts at 2.
void Resampler::count_needed_rows()
{
    std::memset(m_Psrc_y_count, 0, sizeof(int) * std::size_t(m_resample_src_y));
    std::memset(m_Psrc_y_flag, 0, std::size_t(m_resample_src_y));
    for (int i = 0; i < m_resample_dst_y; i++)
        for (int j = 0; j < m_Pclist_y[i].n; j++)
        {
            const int row = m_Pclist_y[i].p[j].pixel;
            resampler_range_check(row, m_resample_src_y);
            m_Psrc_y_count[row]++;
        }
}

// resample_y has used up the counts, so they are built again from the same lists. A resampler with
// an error status stays as it is, because nothing sets the status back.
void Resampler::Reset()
{
    if (m_status != STATUS_OKAY)
        return;
    m_cur_src_y = 0;
    m_cur_dst_y = 0;
    count_needed_rows();
    for (int i = 0; i < MAX_SCAN_BUF_SIZE; i++)
    {
        m_Pscan_buf->scan_buf_y[i] = -1;
        delete[] m_Pscan_buf->scan_buf_l[i];
        m_Pscan_buf->scan_buf_l[i] = nullptr;
    }
}

void Resampler::resample_x(Sample *Pdst, const Sample *Psrc)
{
    RESAMPLER_ASSERT(Pdst);
    RESAMPLER_ASSERT(Psrc);
    const Contrib_List *Pclist = m_Pclist_x;
    for (int i = m_resample_dst_x; i > 0; i--, Pclist++)
    {
        Sample total = 0;
        const Contrib *Pcontrib = Pclist->p;
        for (int j = Pclist->n; j > 0; j--, Pcontrib++)
            total += Psrc[Pcontrib->pixel] * Pcontrib->weight;
        *Pdst++ = total;
    }
}

// Relies on NextOutputLine having checked that each row of the list is buffered. With the x pass
// delayed, the weighted rows add up in m_Ptmp_buf at source width and are filtered into Pdst at
// the end; otherwise they add up in Pdst directly.
void Resampler::resample_y(Sample *Pdst)
{
    const Contrib_List &Pclist = m_Pclist_y[m_cur_dst_y];
    Sample *Ptmp = m_delay_x_resample ? m_Ptmp_buf : Pdst;
    RESAMPLER_ASSERT(Ptmp);
    if (m_delay_x_resample)
    {
        RESAMPLER_ASSERT(Pdst != Ptmp);
        RESAMPLER_ASSERT(m_intermediate_x == m_resample_src_x);
    }
    else
    {
        RESAMPLER_ASSERT(Pdst == Ptmp);
        RESAMPLER_ASSERT(m_intermediate_x == m_resample_dst_x);
    }

    for (int i = 0; i < Pclist.n; i++)
    {
        const int src_row = Pclist.p[i].pixel;
        resampler_range_check(src_row, m_resample_src_y);
        int j;
        for (j = 0; j < MAX_SCAN_BUF_SIZE; j++)
            if (m_Pscan_buf->scan_buf_y[j] == src_row)
                break;
        RESAMPLER_ASSERT(j < MAX_SCAN_BUF_SIZE);

        const Sample *Psrc = m_Pscan_buf->scan_buf_l[j];
        RESAMPLER_ASSERT(Psrc);
        const Resample_Real weight = Pclist.p[i].weight;
        // The first row assigns, which spares clearing what the previous line left behind.
        if (i == 0)
            for (int k = 0; k < m_intermediate_x; k++)
                Ptmp[k] = Psrc[k] * weight;
        else
            for (int k = 0; k < m_intermediate_x; k++)
                Ptmp[k] += Psrc[k] * weight;

        // The last destination row to need this source row frees its slot; the slot
        // keeps the line memory for the next row it takes.
        if (--m_Psrc_y_count[src_row] == 0)
        {
            // A row repeated within this list is still found, since its count can't reach 0 before
            // the last repeat. Each destination row must pass here once, or the counts would run
            // out early.
            m_Psrc_y_flag[src_row] = 0;
            m_Pscan_buf->scan_buf_y[j] = -1;
        }
    }

    if (m_delay_x_resample)
        resample_x(Pdst, Ptmp);
}

void Resampler::clamp(Sample *Pdst, int n)
{
    for (int i = 0; i < n; i++)
    {
        if (Pdst[i] < m_lo)
            Pdst[i] = m_lo;
        else if (Pdst[i] > m_hi)
            Pdst[i] = m_hi;
    }
}

// A buffered row keeps its slot until resample_y has used it for the last time, so callers should
// take every line NextOutputLine offers before feeding more, or the slots can run out.
bool Resampler::put_line(const Sample *Psrc)
{
    if (m_status != STATUS_OKAY || m_cur_src_y >= m_resample_src_y)
        return false;

    // No destination row needs this source row.
    if (m_Psrc_y_count[m_cur_src_y] == 0)
    {
        m_cur_src_y++;
        return true;
    }

    int i;
    for (i = 0; i < MAX_SCAN_BUF_SIZE; i++)
        if (m_Pscan_buf->scan_buf_y[i] == -1)
            break;
    if (i == MAX_SCAN_BUF_SIZE)
    {
        m_status = STATUS_SCAN_BUFFER_FULL;
        return false;
    }

    // Row and slot are marked before the line is filled; if its allocation fails, the status set
    // below stops NextOutputLine from using them.
    m_Psrc_y_flag[m_cur_src_y] = 1;
    m_Pscan_buf->scan_buf_y[i] = m_cur_src_y;
    if (!m_Pscan_buf->scan_buf_l[i])
    {
        m_Pscan_buf->scan_buf_l[i] = new (std::nothrow) Sample[m_intermediate_x];
        if (!m_Pscan_buf->scan_buf_l[i])
        {
            m_status = STATUS_OUT_OF_MEMORY;
            return false;
        }
    }

    if (m_delay_x_resample)
    {
        RESAMPLER_ASSERT(m_intermediate_x == m_resample_src_x);
        std::memcpy(m_Pscan_buf->scan_buf_l[i], Psrc, sizeof(Sample) * std::size_t(m_intermediate_x));
    }
    else
    {
        RESAMPLER_ASSERT(m_intermediate_x == m_resample_dst_x);
        resample_x(m_Pscan_buf->scan_buf_l[i], Psrc);
    }

    m_cur_src_y++;
    return true;
}

// When enlarging, one source line can complete several destination lines, so call it until it
// gives null. Null also comes with an error, which status() tells apart.
const Resampler::Sample *Resampler::NextOutputLine()
{
    if (m_status != STATUS_OKAY || m_cur_dst_y >= m_resample_dst_y)
        return nullptr;

    const Contrib_List &Pclist = m_Pclist_y[m_cur_dst_y];
    for (int i = 0; i < Pclist.n; i++)
        if (!m_Psrc_y_flag[Pclist.p[i].pixel])
            return nullptr;

    resample_y(m_Pdst_buf);
    // Kernels with negative lobes can overshoot the sample range; equal bounds, the default,
    // switch the clamp off.
    if (m_lo < m_hi)
        clamp(m_Pdst_buf, m_resample_dst_x);

    m_cur_dst_y++;
    return m_Pdst_buf;
}

int Resampler::GetFilterCount()
{
    return RESAMPLER_FILTER_COUNT;
}

const char *Resampler::GetFilterName(int filter_num)
{
    if (filter_num < 0 || filter_num >= RESAMPLER_FILTER_COUNT)
        return nullptr;
    return g_resampler_filters[filter_num].name;
}
