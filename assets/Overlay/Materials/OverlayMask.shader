{
  "name": "Overlay/OverlayMask",
  "vertex": "#version 300 es\nlayout(location = 0) in vec3 a_Position;\nuniform mat4 u_MVP;\nvoid main() { gl_Position = u_MVP * vec4(a_Position, 1.0); }\n",
  "fragment": "#version 300 es\nprecision mediump float;\nout vec4 o_Color;\nvoid main() { o_Color = vec4(0.0, 0.0, 0.0, 0.0); }\n",
  "queue": 2000,
  "blend": "opaque",
  "zWrite": true,
  "zTest": 4,
  "cull": 0
}
