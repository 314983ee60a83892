#pragma once

namespace ladle {

class Clip;

/// The two clips that show one piping bag: the bag standing in its glass (`pipe`), and its trip over a place on the
/// cake (`bag_trip`, the place's `bag`), which flies out of the glass, pipes and flies back. The glass stands empty
/// while the trip is under way, so that the bag is seen once.
namespace piping_bag {

/// Whether a trip is on its way out or piping: one that has not been sent home.
bool pipes(const Clip& trip);
/// Whether a trip is under way, out, piping or back; false once it is home.
bool underWay(const Clip& trip);
/// Turns a trip home from where it is: on its way out it turns round at the same point of the way back.
void sendHome(Clip& trip);

/// Shows the bag in its glass, landing, or the glass empty while the bag is over the cake.
void standInGlass(Clip& pipe, bool inGlass);
/// The bag in its glass shakes its head at a press that pipes nothing; a bag over the cake goes on.
void refuse(Clip& pipe);

}  // namespace piping_bag
}  // namespace ladle
