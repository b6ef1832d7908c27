#pragma once

#include "games/kit/cool_down.h"
#include "games/kit/player.h"

namespace kandoria::coches {

// Drives straight ahead while its button is held, and brakes and turns left while it is up. A lap
// is a visit to the right, top and left of the screen, and then to the start line.
class Car final : public Player {
 public:
  explicit Car(Slot slot);

 private:
  void created() override;
  void held() override;
  void released() override;
  void step() override;

  void coast();
  void drive();
  void note_zones();
  void sound_engine();
  void shift(const Sound& to, Voice& to_voice, const Sound& from, Voice from_voice);
  void lay_skid_mark();
  void cross_start_line();
  void slip_on_oil();
  void crash();

  static constexpr Angle rotacion = 6_deg;
  bool avanzando = false;  // the button is held
  bool comenzo = false;    // it has been held once
  bool listoderecha = false;
  bool listoarriba = false;
  bool listoizquierda = false;
  Voice sndmotorauto = Voice::kNone;   // the idle loop that this car started last
  Voice sndmotorauto2 = Voice::kNone;  // and the acceleration loop
  int crearhuella = 0;                 // skid marks still to lay

  CoolDown puedosonar{*this};  // of a crash's sound
};

// The parent of the six cars' types: a contact with it is a contact with any of them.
using obj_colisionador_autos = Car;

}  // namespace kandoria::coches
