// The choice among the part-time jobs.
#pragma once

#include "model/part_time_job.hpp"
#include "view/view.hpp"

namespace zq {

/// A job's card, centred on the place. Without `onTap` it is only a picture.
void createJobCol(View& parent, const Job& job, Vec2 place, Callback<> onTap = {});

class PartTimeJobView : public View {
public:
  PartTimeJobView(Ui& ui, Callback<const Job&> selectJob);
};

}  // namespace zq
