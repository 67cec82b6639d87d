# Armoured footstep, variant 2.
THUD=340 CLINK=2380 LAG=0.008
source sounds/steps/step.bash
